// The transfer machines on the real serial port against the radio stand-in, and against a
// pseudo-terminal the test plays itself where one transmission is not enough (Retry, Cancel).
// Time-outs are measured on the real transfer tick.

#include "link/clone_messages.h"
#include "link/clone_reader.h"
#include "link/clone_writer.h"
#include "platform/serial/serial_port.h"
#include "rdf_fixtures.h"
#include "tests/support/event_pump.h"
#include "tests/support/loop_host.h"
#include "tests/support/pty_line.h"
#include "tests/support/radio_process.h"

#include <gtest/gtest.h>
#include <memory>

namespace zelmora::link {
namespace {

using namespace std::chrono_literals;
using platform::LineSettings;
using platform::SerialPort;
using test_support::LoopHost;
using test_support::PtyLine;
using test_support::PumpFor;
using test_support::PumpUntil;
using test_support::RadioProcess;
using Seconds = std::chrono::duration<double>;

// Runs the clone reader and writer through a real SerialPort, with the other end played by a
// RadioProcess or by the test's own PtyLine. A test builds a transfer on the port, the host and an
// image, starts it, and hands it to both the host and the port; pumping then moves bytes and ticks
// until it finishes. The host records messages, progress and returns to idle, and the tests
// compare these with the bytes that crossed the line. A transfer must be started before it is
// driven, and a writer also needs send() before any image byte goes out.
const LineSettings kClone = platform::kCloneLineSettings;

class RadioLinkTest : public ::testing::Test {
protected:
    void openPort(const QString& device) {
        ASSERT_FALSE(device.isEmpty()) << "no device from the stand-in";
        const auto opened = port.open(device, kClone);
        ASSERT_TRUE(opened.ok()) << opened.detail.toStdString();
    }
    // Expects a transfer that has already been started. It waits for isFinished(), which a writer
    // falling back to idle after an error does not reach; such tests set host.onIdle to cancel the
    // writer, or they would run into the bound.
    void run(CloneTransfer& transfer, std::chrono::milliseconds bound = 15s) {
        host.drive(transfer);
        port.setTransfer(&transfer);
        ASSERT_TRUE(PumpUntil([&] { return transfer.isFinished(); }, bound)) << "did not end";
    }
    // Starts the stand-in and opens the port on the device it names.
    void startRadio(const std::vector<std::string>& arguments) {
        radio = std::make_unique<RadioProcess>(arguments);
        // Kept in the fixture because the port's failure message contains the device path, which
        // DeviceVanishingMidWriteEndsItOnce compares in full.
        device = QString::fromStdString(radio->devicePath());
        openPort(device);
    }
    // The transfer is a local of the test body and is already destroyed here, so the port must let
    // go of its pointer before it handles another event or is destroyed itself.
    void TearDown() override { port.setTransfer(nullptr); }
    // As the user does: the radio is in its receiving mode before "OK" is pressed. The
    // stand-in ignores what arrives before then.
    static void awaitReceivingRadio() { PumpFor(400ms); }

    testing::RdfFolder folder;
    SerialPort port;
    LoopHost host;
    // Stays null in PlayedRadioTest, which opens the port on its own pseudo-terminal.
    std::unique_ptr<RadioProcess> radio;
    QString device;
};

TEST_F(RadioLinkTest, GoodReadReceivesTheImageByteForByte) {
    const RadioDocument sent = test_support::PatternDocument(3);
    startRadio({"send", folder.write("radio.rdf", sent).string(), "--fast", "--delay", "500"});
    RadioDocument received;
    CloneReader reader(port, host, received.image());
    ASSERT_TRUE(reader.start());
    run(reader);
    EXPECT_EQ(reader.outcome(), CloneOutcome::Success);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(std::equal(sent.image().begin(), sent.image().end(), received.image().begin()));
}

TEST_F(RadioLinkTest, GoodWriteGivesTheRadioTheImageByteForByte) {
    const RadioDocument document = test_support::PatternDocument(5);
    const auto saved = folder.path("radio-got.rdf");
    startRadio({"receive", saved.string(), "--delay", "0"});
    CloneWriter writer(port, host, document.image());
    ASSERT_TRUE(writer.start());
    awaitReceivingRadio();
    ASSERT_TRUE(writer.send());
    // At the line's own speed this takes about 8 s of busy waiting on both sides; on a loaded
    // machine much longer.
    run(writer, 40s);
    EXPECT_EQ(writer.outcome(), CloneOutcome::Success);
    EXPECT_TRUE(host.shown.empty()) << host.shown[0].text;
    port.close();
    ASSERT_EQ(radio->waitForExit(), 0) << radio->standardError();
    const auto got = testing::RdfFolder::load(saved);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(std::equal(document.image().begin(), document.image().end(), got->image().begin()));
}

TEST_F(RadioLinkTest, WrongChecksumByteIsAChecksumError) {
    startRadio({"send", folder.write("radio.rdf", test_support::PatternDocument()).string(),
                "--fast", "--bad-checksum", "--delay", "500"});
    RadioDocument received;
    CloneReader reader(port, host, received.image());
    ASSERT_TRUE(reader.start());
    run(reader);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, kChecksumError);
    EXPECT_TRUE(host.shown[0].retryAllowed);
    // No answer is queued in host.answers, and the read ends as a failure although Retry was
    // offered.
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
}

TEST_F(RadioLinkTest, StalledReadTimesOutThreeQuartersToOneSecondAfterTheLastByte) {
    startRadio({"send", folder.write("radio.rdf", test_support::PatternDocument()).string(),
                "--fast", "--stop-after", "2000", "--delay", "500"});
    RadioDocument received;
    CloneReader reader(port, host, received.image());
    ASSERT_TRUE(reader.start());
    run(reader);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, kReceiveTimeout);
    // Progress counts received image bytes, so the moment of the last progress is the arrival of
    // byte 2000 and serves as the start of the measurement.
    EXPECT_EQ(host.lastProgress, 2000);
    const double after = Seconds(host.shown[0].at - host.lastProgressAt).count();
    // The reader fails on the fourth tick after the last arrival. With a tick every 250 ms that is
    // between three and four periods, 0.75 to 1.0 s, depending on where in a period the last byte
    // fell. The lower bound leaves 10 ms for measuring.
    EXPECT_GE(after, 0.74);
    EXPECT_LE(after, 1.6); // ticks run late on a loaded machine, never early
}

TEST_F(RadioLinkTest, MissingEchoIsASendDataErrorAfterTwoAndAHalfSeconds) {
    startRadio({"receive", folder.path("unused.rdf").string(), "--no-echo", "--delay", "0"});
    const RadioDocument document = test_support::PatternDocument();
    CloneWriter writer(port, host, document.image());
    // A send error takes the writer back to idle, ready for another send(), and does not finish
    // it. Cancelling from there is what lets run() return.
    host.onIdle = [&] { writer.cancel(); };
    ASSERT_TRUE(writer.start());
    awaitReceivingRadio();
    // Taken before send(), so the time spent in the call counts as waiting and cannot push the
    // result below the lower bound.
    const auto sentAt = LoopHost::Clock::now();
    ASSERT_TRUE(writer.send());
    run(writer);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, kSendDataError);
    EXPECT_FALSE(host.shown[0].retryAllowed);
    const double after = Seconds(host.shown[0].at - sentAt).count();
    // The writer gives up on the eleventh tick without an echo. At 250 ms a tick, more than ten
    // periods have passed by then, so at least 2.5 s.
    EXPECT_GE(after, 2.49);
    EXPECT_LE(after, 3.5); // ticks run late on a loaded machine, never early
}

TEST_F(RadioLinkTest, DeviceVanishingMidReadEndsItOnce) {
    startRadio({"send", folder.write("radio.rdf", test_support::PatternDocument()).string(),
                "--fast", "--hangup-after", "1000", "--delay", "500"});
    RadioDocument received;
    CloneReader reader(port, host, received.image());
    ASSERT_TRUE(reader.start());
    run(reader);
    // Keeps the events flowing after the end, so that a second report of the same hang-up would
    // show as a second message.
    PumpFor(200ms);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].kind, CloneMessageKind::Port);
    // rfind with position 0 can match only at the start, so this tests for a prefix; the rest of
    // the text is the port's detail.
    EXPECT_EQ(host.shown[0].text.rfind(std::string(kCannotAccessPort), 0), 0u)
        << host.shown[0].text;
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(RadioLinkTest, DeviceVanishingMidWriteEndsItOnce) {
    startRadio(
        {"receive", folder.path("unused.rdf").string(), "--hangup-after", "500", "--delay", "0"});
    const RadioDocument document = test_support::PatternDocument();
    CloneWriter writer(port, host, document.image());
    // Ends the test even if the writer treats the hang-up as a send error and goes back to idle;
    // the message checks below would then fail instead of the wait.
    host.onIdle = [&] { writer.cancel(); };
    ASSERT_TRUE(writer.start());
    awaitReceivingRadio();
    ASSERT_TRUE(writer.send());
    run(writer);
    PumpFor(200ms);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].kind, CloneMessageKind::Port);
    EXPECT_EQ(host.shown[0].text, std::string(kCannotAccessPort) + "\n" + device.toStdString() +
                                      ": The line was closed: the device was unplugged or the "
                                      "other end hung up.");
    EXPECT_EQ(writer.outcome(), CloneOutcome::Failure);
}

// The test plays the radio on its own pseudo-terminal: it can send twice, and echo or not.
class PlayedRadioTest : public RadioLinkTest {
protected:
    // A fatal failure here, also one inside openPort, makes GoogleTest skip the test body, so no
    // transfer runs on a port that did not open.
    void SetUp() override {
        ASSERT_TRUE(pty.isValid());
        openPort(pty.devicePath());
    }
    // As a member of the derived fixture it is destroyed before the port, after TearDown has
    // detached the transfer.
    PtyLine pty;
};

TEST_F(PlayedRadioTest, RetryAfterAStallTakesANewTransmissionFromByteZero) {
    RadioDocument received;
    CloneReader reader(port, host, received.image());
    // Answers the first question with Retry, so the reader goes on and the test waits for the
    // message, not for the end.
    host.answers = {true};
    ASSERT_TRUE(reader.start());
    const testing::ImageBytes first = testing::PatternImage(1);
    pty.send(testing::Bytes(first, 0, 2000));
    host.drive(reader);
    port.setTransfer(&reader);
    ASSERT_TRUE(PumpUntil([&] { return host.shown.size() == 1; }, 3s));
    EXPECT_EQ(host.shown[0].text, kReceiveTimeout);
    EXPECT_EQ(reader.state(), CloneReader::State::WaitingForFirstByte);

    // A different pattern from the first, so bytes left over from the stalled attempt would show
    // in the comparison.
    const testing::ImageBytes second = testing::PatternImage(2);
    pty.send(testing::Transmission(second));
    run(reader);
    EXPECT_EQ(reader.outcome(), CloneOutcome::Success);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), received.image().begin()));
}

// What the played radio has received since `from`, as bytes.
std::vector<std::uint8_t> ReceivedSince(const PtyLine& pty, qsizetype from) {
    const QByteArray bytes = pty.received().mid(from);
    // Each char is converted to an unsigned byte, so a char of -1 becomes 255 and compares equal
    // to what the writer sent.
    return {bytes.begin(), bytes.end()};
}

TEST_F(PlayedRadioTest, WriteAfterASendDataErrorStartsOverFromByteZero) {
    const RadioDocument document = test_support::PatternDocument(7);
    CloneWriter writer(port, host, document.image());
    pty.echo = false;
    ASSERT_TRUE(writer.start());
    ASSERT_TRUE(writer.send());
    host.drive(writer);
    port.setTransfer(&writer);
    ASSERT_TRUE(PumpUntil([&] { return host.idleReturns == 1; }, 4s));
    EXPECT_EQ(host.shown.at(0).text, kSendDataError);

    // Marks where the first attempt's bytes end, so that only those of the second are compared.
    const qsizetype secondAttempt = pty.received().size();
    pty.echo = true;
    ASSERT_TRUE(writer.send());
    run(writer);
    EXPECT_EQ(writer.outcome(), CloneOutcome::Success);
    // The pattern supplies the length; the copy then puts in the document's own image. With the
    // checksum byte the expected transmission is 3925 bytes.
    auto expected = testing::Bytes(testing::PatternImage(7));
    std::copy(document.image().begin(), document.image().end(), expected.begin());
    expected.push_back(writer.checksumByte());
    // The result is not checked, because the comparison below fails on too few bytes as well as on
    // too many.
    PumpUntil([&] { return ReceivedSince(pty, secondAttempt).size() >= expected.size(); }, 1s);
    EXPECT_EQ(ReceivedSince(pty, secondAttempt), expected);
}

TEST_F(PlayedRadioTest, CancelInTheMiddleOfAWriteSendsNothingMore) {
    const RadioDocument document = test_support::PatternDocument();
    CloneWriter writer(port, host, document.image());
    pty.echo = true;
    ASSERT_TRUE(writer.start());
    ASSERT_TRUE(writer.send());
    host.drive(writer);
    port.setTransfer(&writer);
    ASSERT_TRUE(PumpUntil([&] { return host.lastProgress >= 1000; }, 10s));
    writer.cancel();
    EXPECT_EQ(writer.outcome(), CloneOutcome::Failure);
    // Lets bytes already handed to the line reach the other end before the count is taken; the 300
    // ms after it must then add nothing.
    PumpFor(50ms);
    const qsizetype seen = pty.received().size();
    PumpFor(300ms);
    EXPECT_EQ(pty.received().size(), seen);
    // A whole write is 3924 image bytes and one checksum byte, so a smaller count shows that the
    // cancel came before the end.
    EXPECT_LT(seen, 3925);
    EXPECT_TRUE(host.shown.empty());
}

} // namespace
} // namespace zelmora::link
