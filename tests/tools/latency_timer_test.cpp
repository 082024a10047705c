// The stand-in behind a USB adapter's latency timer (--latency): what the radio writes is held
// and goes on in bursts, one timer period apart.

#include "stand_in_fixture.h"

#include <chrono>
#include <vector>

namespace zelmora::standin::test {
namespace {

using AdapterLatency = StandInTest;
using SteadyClock = std::chrono::steady_clock;

TEST_F(AdapterLatency, SentBytesComeInBurstsOfATimerPeriod) {
    // 120 paced bytes take 138 ms on the line: about three periods of 50 ms.
    start({"send", samplePath_.string(), "--delay", "0", "--latency", "50", "--stop-after", "120"});
    connect();
    const auto received = client_->read(120, 5s);
    const auto stream = StreamOf(sample_);
    EXPECT_EQ(received, std::vector<std::uint8_t>(stream.begin(), stream.begin() + 120));
    // Bursts 50 ms apart; without the timer the bytes come 1.15 ms apart, all in one run and
    // most of them one read each. A busy machine stretches the pacing (more bursts, never fewer)
    // and may split a burst into a few reads, so neither count has a tight upper bound.
    EXPECT_GE(client_->bursts(25ms), 2u) << "without the timer every byte comes on its own";
    EXPECT_LT(client_->readCalls(), 40u) << "without the timer every byte comes on its own";
}

TEST_F(AdapterLatency, EachEchoIsHeldUntilTheTimerFiresAndComesWhole) {
    start({"receive", (folder_ / "out.rdf").string(), "--fast", "--delay", "0", "--latency", "60"});
    connect();
    const auto stream = StreamOf(sample_);
    std::vector<SteadyClock::time_point> echoed;
    for (std::size_t at = 0; at < 20; at += 4) {
        const std::vector<std::uint8_t> block(stream.begin() + at, stream.begin() + at + 4);
        ASSERT_TRUE(client_->write(block));
        EXPECT_EQ(client_->read(4, 2s), block) << "block at " << at;
        EXPECT_EQ(client_->readCalls(), 1u) << "block at " << at << ": the echo came in pieces";
        echoed.push_back(SteadyClock::now());
    }
    // Each block goes out right after the previous echo: its own waits for the next firing.
    for (std::size_t i = 1; i < echoed.size(); ++i) {
        EXPECT_GE(echoed[i] - echoed[i - 1], 50ms) << "echo " << i;
        EXPECT_LE(echoed[i] - echoed[i - 1], 200ms) << "echo " << i << " held past its firing";
    }
}

} // namespace
} // namespace zelmora::standin::test
