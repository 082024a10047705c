// The stand-in in the radio's sending mode, against a client on its device.

#include "stand_in_fixture.h"

#include <chrono>

namespace zelmora::radio::test {
namespace {

using SendMode = StandInTest;

TEST_F(SendMode, SendsTheImageThenItsChecksumAndEndsWhenTheProgramCloses) {
    start({"send", samplePath_.string(), "--fast", "--delay", "0"});
    connect();
    const auto received = client_->read(kStream, 10s);
    EXPECT_EQ(received, StreamOf(sample_));
    EXPECT_TRUE(client_->read(1, 200ms).empty()) << "nothing follows the checksum byte";
    client_->close();
    EXPECT_EQ(exitCode(), 0) << radio_->standardError();
    EXPECT_EQ(radio_->restOfStandardOutput(), "") << "only the device goes to standard output";
}

TEST_F(SendMode, BadChecksumChangesOnlyTheLastByte) {
    start({"send", samplePath_.string(), "--fast", "--delay=0", "--bad-checksum"});
    connect();
    auto received = client_->read(kStream, 10s);
    const auto good = StreamOf(sample_);
    ASSERT_EQ(received.size(), kStream);
    EXPECT_NE(received.back(), good.back());
    received.back() = good.back();
    EXPECT_EQ(received, good);
    client_->close();
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(SendMode, StopAfterSendsThatManyBytesThenStaysSilent) {
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "paced");
        std::vector<std::string> arguments{"send", samplePath_.string(), "--delay",
                                           "0",    "--stop-after",       "20"};
        if (fast) {
            arguments.push_back("--fast");
        }
        start(arguments);
        connect();
        const auto received = client_->read(kStream, 1s);
        const auto good = StreamOf(sample_);
        EXPECT_EQ(received, std::vector<std::uint8_t>(good.begin(), good.begin() + 20));
        client_->close();
        EXPECT_EQ(exitCode(), 0) << radio_->standardError();
    }
}

TEST_F(SendMode, HangupAfterClosesTheLineAfterThatManyBytes) {
    start({"send", samplePath_.string(), "--delay", "0", "--hangup-after", "100"});
    connect();
    const auto drained = client_->readUntilHangUp(10s);
    EXPECT_TRUE(drained.hungUp);
    const auto good = StreamOf(sample_);
    ASSERT_EQ(drained.bytes.size(), 100u);
    EXPECT_EQ(drained.bytes, std::vector<std::uint8_t>(good.begin(), good.begin() + 100));
    EXPECT_EQ(exitCode(), 0) << radio_->standardError();
}

TEST_F(SendMode, ProgramClosingMidwayEndsTheRunWithLineClosed) {
    start({"send", samplePath_.string(), "--delay", "0"});
    connect();
    EXPECT_EQ(client_->read(50, 5s).size(), 50u);
    client_->close();
    EXPECT_EQ(exitCode(), 4);
    EXPECT_NE(radio_->standardError().find("the program closed"), std::string::npos)
        << radio_->standardError();
}

TEST_F(SendMode, PacingSpreadsTheStreamOverElevenBitTimesPerByte) {
    start({"send", samplePath_.string(), "--delay", "0"});
    connect();
    const auto began = std::chrono::steady_clock::now();
    const auto received = client_->read(kStream, 30s);
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(received, StreamOf(sample_));
    // 3925 bytes at 1.1458 ms are 4.5 s; a pty alone would deliver them at once.
    EXPECT_GT(took, 2250ms);
    EXPECT_GT(client_->readCalls(), kStream / 50) << "the bytes came in bursts";
    client_->close();
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(SendMode, WaitsForTheDelayAndForEnterBeforeSending) {
    start({"send", samplePath_.string(), "--fast", "--delay", "400", "--wait-enter"});
    connect();
    const auto opened = std::chrono::steady_clock::now();
    EXPECT_TRUE(client_->read(1, 800ms).empty()) << "sent before Enter";
    radio_->type("\n");
    const auto received = client_->read(kStream, 10s);
    EXPECT_EQ(received, StreamOf(sample_));
    EXPECT_GT(std::chrono::steady_clock::now() - opened, 400ms);
    EXPECT_NE(radio_->standardError().find("press Enter"), std::string::npos);
    client_->close();
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(SendMode, LingerBoundsTheWaitForTheProgramToClose) {
    start({"send", samplePath_.string(), "--fast", "--delay", "0", "--linger", "100", "--timeout",
           "30"});
    connect();
    EXPECT_EQ(client_->read(kStream, 10s).size(), kStream);
    const auto code = radio_->waitForExit(10s); // far less than the timeout
    EXPECT_EQ(code, 0);
}

} // namespace
} // namespace zelmora::radio::test
