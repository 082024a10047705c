// The stand-in in the radio's sending mode, against a client on its device.

#include "stand_in_fixture.h"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace zelmora::standin::test {
namespace {

using SendMode = StandInTest;

TEST_F(SendMode, SendsTheImageThenItsChecksumAndEndsWhenTheProgramCloses) {
    start({"send", samplePath_.string(), "--fast", "--delay", "0"});
    connect();
    const auto received = client_->read(kStream, 10s);
    EXPECT_EQ(received, StreamOf(sample_));
    // The read above stops at kStream bytes even if more are waiting, so extra bytes would show
    // only in this second read.
    EXPECT_TRUE(client_->read(1, 200ms).empty()) << "nothing follows the checksum byte";
    client_->close();
    EXPECT_EQ(exitCode(), 0) << radio_->standardError();
    EXPECT_EQ(radio_->restOfStandardOutput(), "") << "only the device goes to standard output";
}

// A fault asked for on the command line, and what the program's side of the cable sees.
struct SendFault {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> options;
    std::size_t bytes; // how much of the stream arrives, unchanged but for `lastByteChanged`
    enum class Then { Silence, HangUp, ProgramCloses } then;
    bool lastByteChanged;
    int exitCode;
    const char* said; // in standard error; "" for anything
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SendFault& c, std::ostream* os) {
    *os << c.name;
}

class SendFaultTest : public StandInTest, public ::testing::WithParamInterface<SendFault> {};

TEST_P(SendFaultTest, TheProgramSeesTheFaultAskedFor) {
    const SendFault& c = GetParam();
    std::vector<std::string> arguments{"send", samplePath_.string(), "--delay", "0"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    start(arguments);
    connect();
    std::vector<std::uint8_t> received;
    // Reading up to the hang-up collects surplus bytes too, so the size check below catches them.
    // The other branch reads at most c.bytes and needs the extra read to prove silence;
    // ProgramCloses skips that, as more bytes are expected.
    if (c.then == SendFault::Then::HangUp) {
        const auto drained = client_->readUntilHangUp(10s);
        EXPECT_TRUE(drained.hungUp);
        received = drained.bytes;
    } else {
        received = client_->read(c.bytes, 10s);
        if (c.then == SendFault::Then::Silence) {
            EXPECT_TRUE(client_->read(1, 300ms).empty()) << "more came";
        }
    }
    auto expected = StreamOf(sample_);
    expected.resize(c.bytes);
    // Stops on a short read, before back() is called on what could be an empty vector.
    ASSERT_EQ(received.size(), expected.size());
    // Once the last byte is shown to differ, it is replaced by the expected one, so the full
    // comparison still checks the rest.
    if (c.lastByteChanged) {
        EXPECT_NE(received.back(), expected.back());
        received.back() = expected.back();
    }
    EXPECT_EQ(received, expected);
    client_->close();
    EXPECT_EQ(exitCode(), c.exitCode);
    // An empty text is found at position 0, so cases with "" pass whatever was printed.
    EXPECT_NE(radio_->standardError().find(c.said), std::string::npos) << radio_->standardError();
}

using Then = SendFault::Then;
// ProgramClosesMidway leaves out --fast on purpose: 50 paced bytes take about 57 ms of the 4.5 s,
// so the close falls well inside the stream.
const SendFault kSendFaults[] = {
    {"BadChecksum", {"--fast", "--bad-checksum"}, kStream, Then::Silence, true, 0, ""},
    {"StopAfterFast", {"--fast", "--stop-after", "20"}, 20, Then::Silence, false, 0, ""},
    {"StopAfterPaced", {"--stop-after", "20"}, 20, Then::Silence, false, 0, ""},
    {"HangupAfter", {"--hangup-after", "100"}, 100, Then::HangUp, false, 0, ""},
    {"ProgramClosesMidway", {}, 50, Then::ProgramCloses, false, 4, "the program closed"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SendFaultTest, ::testing::ValuesIn(kSendFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Eleven bits are a start bit, 8 data bits and 2 stop bits; at 9600 baud that is 11 / 9600 s, or
// 1.1458 ms. The time limit is half the nominal 4.5 s.
TEST_F(SendMode, PacingSpreadsTheStreamOverElevenBitTimesPerByte) {
    start({"send", samplePath_.string(), "--delay", "0"});
    connect();
    const auto began = std::chrono::steady_clock::now();
    const auto received = client_->read(kStream, 30s);
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(received, StreamOf(sample_));
    // 3925 bytes at 1.1458 ms are 4.5 s; a pty alone would deliver them at once.
    EXPECT_GT(took, 2250ms);
    // The division gives 78, so at least 79 reads are needed, which means fewer than 50 bytes per
    // read on average.
    EXPECT_GT(client_->readCalls(), kStream / 50) << "the bytes came in bursts";
    client_->close();
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(SendMode, WaitsForTheDelayAndForEnterBeforeSending) {
    start({"send", samplePath_.string(), "--fast", "--delay", "400", "--wait-enter"});
    connect();
    const auto opened = std::chrono::steady_clock::now();
    // Listens for 800 ms, twice the delay, so the silence shows that the end of the delay alone
    // does not start the sending.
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
} // namespace zelmora::standin::test
