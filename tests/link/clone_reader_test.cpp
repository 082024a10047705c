// The clone read on a scripted port: every state, the time-out counter, each message and what
// Retry and Cancel do after it.

#include "clone_fixtures.h"
#include "link/clone_messages.h"
#include "link/clone_reader.h"
#include "recording_host.h"
#include "scripted_port.h"

#include <gtest/gtest.h>

namespace zelmora::link {
namespace {

using testing::ImageBytes;
using testing::PatternImage;
using testing::RecordingHost;
using testing::ScriptedPort;
using testing::Transmission;
using State = CloneReader::State;

// Drives the reader by hand on a scripted port, with no real line or timer. A test starts the
// reader, puts bytes or a line error into the port, and calls the reader's event methods itself,
// so time passes only as counted ticks. The recording host gives prepared answers to the reader's
// questions and keeps messages, progress and finish calls for checking, while the image bytes land
// in the target array. The parameterised tests put each listed failure through both Retry and
// Cancel; the answer must be set before the failure is provoked, because the question is asked
// during that call.
class CloneReaderTest : public ::testing::Test {
public:
    // Public, like the other members, because the functions in kFailures reach into the fixture
    // from outside the class. It starts all zero.
    ImageBytes target{};
    ScriptedPort port;
    RecordingHost host;
    // Declared after the target, the port and the host, since members are initialised in order and
    // the reader is built from these three.
    CloneReader reader{port, host, CloneImage(target)};
    const ImageBytes sent = PatternImage();

    void startReading() {
        ASSERT_TRUE(reader.start());
        ASSERT_TRUE(port.notifying());
        ASSERT_TRUE(host.ticking());
    }
    // The range is half open: (0, 1) delivers byte 0 alone, and (1, 2000) the next 1999 bytes. The
    // whole range raises one notification.
    void arriveAndNotify(std::size_t from, std::size_t to) {
        port.arrive(testing::Bytes(sent, from, to));
        reader.onBytesWaiting();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            reader.onTick();
        }
    }
};

// The port holds 3924 image bytes, the checksum and two more, 3927 in all. The reader must take
// exactly 3925 in the one call.
TEST_F(CloneReaderTest, BurstWithChecksumInOneNotificationSucceedsAndLeavesExtraBytesUnread) {
    startReading();
    auto bytes = Transmission(sent);
    bytes.push_back(0x55);
    bytes.push_back(0x66);
    port.arrive(bytes);
    reader.onBytesWaiting();

    EXPECT_EQ(reader.outcome(), CloneOutcome::Success);
    EXPECT_EQ(host.finishCalls(), 1);
    EXPECT_EQ(target, sent);
    // The checksum byte is not counted as progress.
    EXPECT_EQ(host.lastProgress(), 3924);
    EXPECT_TRUE(host.shown().empty());
    EXPECT_FALSE(host.ticking());
    EXPECT_FALSE(port.notifying());
    EXPECT_EQ(port.waiting(), 2u);
    EXPECT_TRUE(port.writes().empty()) << "a read never sends";
}

TEST_F(CloneReaderTest, ImageInPiecesThenChecksumAtTick) {
    startReading();
    EXPECT_EQ(host.progress(), std::vector<std::int32_t>{0});
    arriveAndNotify(0, 1);
    EXPECT_EQ(reader.state(), State::ReceivingImage);
    arriveAndNotify(1, 2000);
    arriveAndNotify(2000, 3924);
    EXPECT_EQ(reader.state(), State::WaitingForChecksum);
    EXPECT_EQ(reader.receivedCount(), 3924);
    // One report at the start and one for each notification, not one for each byte.
    EXPECT_EQ(host.progress(), (std::vector<std::int32_t>{0, 1, 2000, 3924}));

    reader.onTick(); // nothing waiting yet
    EXPECT_FALSE(reader.isFinished());
    // Arrives without a notification, so only the poll in the next tick can find it.
    port.arrive(testing::ExpectedChecksum(sent));
    reader.onTick(); // the tick polls the port
    EXPECT_EQ(reader.outcome(), CloneOutcome::Success);
    EXPECT_EQ(target, sent);
}

TEST_F(CloneReaderTest, NeverStartedRadioWaitsWithoutTimeOut) {
    startReading();
    // The counter does not run before the first byte, as the user may take any time to start the
    // radio.
    ticks(100);
    EXPECT_EQ(reader.state(), State::WaitingForFirstByte);
    EXPECT_FALSE(reader.isFinished());
    EXPECT_TRUE(host.shown().empty());
}

TEST_F(CloneReaderTest, StallTimesOutOnTheFourthTickAfterTheLastArrival) {
    startReading();
    arriveAndNotify(0, 1000);
    ticks(2);
    // The counter stood at 1 after two ticks. Without the reset the second of the next three ticks
    // would already fail.
    arriveAndNotify(1000, 2000); // resets the counter to 3
    EXPECT_EQ(reader.timeoutCounter(), 3);
    ticks(3);
    EXPECT_TRUE(host.shown().empty());
    // Zero is not yet a time-out: three ticks take the counter from 3 to 0, and the fourth finds
    // it at 0 and fails.
    EXPECT_EQ(reader.timeoutCounter(), 0);
    host.answerCancel();
    reader.onTick();

    ASSERT_EQ(host.shown().size(), 1u);
    const auto& shown = host.shown()[0];
    EXPECT_EQ(shown.text, kReceiveTimeout);
    EXPECT_EQ(shown.kind, CloneMessageKind::Transfer);
    EXPECT_TRUE(shown.retryAllowed);
    // The tick is stopped before the message is shown, so no tick can enter the reader while it
    // waits for an answer.
    EXPECT_FALSE(shown.tickRunningWhileShown);
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
    EXPECT_FALSE(port.notifying());
}

TEST_F(CloneReaderTest, TimeOutAlsoRunsWhileWaitingForTheChecksum) {
    startReading();
    // The complete image without its checksum byte leaves the reader waiting for that one byte,
    // under the same count of 3.
    arriveAndNotify(0, 3924);
    ticks(3);
    EXPECT_FALSE(reader.isFinished());
    reader.onTick();
    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{std::string(kReceiveTimeout)});
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
}

// After each failure, Retry empties the queues and takes a new transmission from byte 0.
struct FailureCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    std::string_view message;
    // A plain function pointer, so the lambdas cannot capture and get the fixture as their
    // argument. It is called on a reader that has started and has its answer prepared.
    void (*provoke)(CloneReaderTest&);
    // Left out for the line errors, whose message is then expected to have an empty detail.
    std::string_view detail = {}; // what the box adds below the message
};

// Adds only the parameter to the base fixture. The provoking functions take the base type, so
// `*this` can be passed to them directly.
class CloneReaderFailureTest : public CloneReaderTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CloneReaderFailureTest, RetryStartsOverFromByteZero) {
    startReading();
    host.answerRetry();
    GetParam().provoke(*this);

    // Exactly one message: the restart after Retry must not report anything itself.
    ASSERT_EQ(host.shownTexts(), std::vector<std::string>{std::string(GetParam().message)});
    EXPECT_EQ(host.shown()[0].detail, GetParam().detail);
    EXPECT_TRUE(host.shown()[0].retryAllowed);
    EXPECT_FALSE(reader.isFinished());
    EXPECT_EQ(reader.state(), State::WaitingForFirstByte);
    EXPECT_TRUE(port.notifying());
    EXPECT_TRUE(host.ticking());
    EXPECT_EQ(host.lastProgress(), 0);

    // Differs from the first image, so bytes kept from the failed attempt, or a position not set
    // back to 0, would show in the target.
    const ImageBytes second = PatternImage(11);
    port.arrive(Transmission(second));
    reader.onBytesWaiting();
    EXPECT_EQ(reader.outcome(), CloneOutcome::Success);
    EXPECT_EQ(target, second);
}

TEST_P(CloneReaderFailureTest, CancelEndsTheRead) {
    startReading();
    host.answerCancel();
    GetParam().provoke(*this);
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
    // The end is reported to the host once, whichever failure led to it.
    EXPECT_EQ(host.finishCalls(), 1);
    EXPECT_FALSE(port.notifying());
    EXPECT_FALSE(host.ticking());
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const FailureCase kFailures[] = {
    {"Stall", kReceiveTimeout,
     [](CloneReaderTest& t) {
         t.arriveAndNotify(0, 2000);
         // Three ticks bring the counter to 0 and the fourth raises the message.
         t.ticks(4);
     },
     kReadStoppedDetail},
    {"WrongChecksum", kChecksumError,
     [](CloneReaderTest& t) {
         auto bytes = Transmission(t.sent);
         // The cast wraps 255 to 0, so the byte differs from the right checksum whatever its
         // value.
         bytes.back() = static_cast<std::uint8_t>(bytes.back() + 1);
         t.port.arrive(bytes);
         t.reader.onBytesWaiting();
     },
     kBadChecksumDetail},
    {"LineErrorWhileReceiving", kBadReceiveData,
     [](CloneReaderTest& t) {
         t.arriveAndNotify(0, 100);
         t.port.raiseLineError();
         t.reader.onLineError();
     }},
    {"LineErrorWithTheWholeTransmission", kBadReceiveData,
     [](CloneReaderTest& t) {
         // The bytes are complete and their checksum is right, so this shows that a pending line
         // error outweighs a good transmission.
         t.port.arrive(Transmission(t.sent));
         t.port.raiseLineError();
         t.reader.onBytesWaiting();
     }},
    {"LineErrorFoundAtTick", kBadReceiveData,
     [](CloneReaderTest& t) {
         t.arriveAndNotify(0, 3924);
         // No line error event is delivered; the tick itself must notice the error while the
         // reader waits for the checksum.
         t.port.raiseLineError();
         t.reader.onTick();
     }},
};

INSTANTIATE_TEST_SUITE_P(Failures, CloneReaderFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloneReaderTest, LineErrorBeforeTheFirstByteIsClearedSilently) {
    startReading();
    port.raiseLineError();
    reader.onLineError();
    // Noise before the transmission must not stay pending, or the good bytes that follow would be
    // rejected because of it.
    EXPECT_FALSE(port.lineErrorPending());
    EXPECT_TRUE(host.shown().empty());
    port.arrive(Transmission(sent));
    reader.onBytesWaiting();
    EXPECT_EQ(reader.outcome(), CloneOutcome::Success);
}

TEST_F(CloneReaderTest, BytesZeroToThreeAreOutsideTheChecksum) {
    startReading();
    ImageBytes odd = sent;
    odd[0] ^= 0xFF;
    odd[3] ^= 0x0F;
    auto bytes = testing::Bytes(odd);
    // The checksum is that of the unchanged image. Success therefore means that the altered bytes
    // 0 and 3 were left out of the sum, while the target must still receive them as sent.
    bytes.push_back(testing::ExpectedChecksum(sent));
    port.arrive(bytes);
    reader.onBytesWaiting();
    EXPECT_EQ(reader.outcome(), CloneOutcome::Success);
    EXPECT_EQ(target, odd);
}

TEST_F(CloneReaderTest, UnusablePortAtStartFailsWithThePortMessage) {
    port.setUsable(false);
    EXPECT_FALSE(reader.start());
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
    ASSERT_EQ(host.shown().size(), 1u);
    EXPECT_EQ(host.shown()[0].text, kCannotAccessPort);
    EXPECT_EQ(host.shown()[0].kind, CloneMessageKind::Port);
    // start() reports the failure itself and leaves no tick running, so the caller has nothing to
    // stop.
    EXPECT_FALSE(host.ticking());
}

TEST_F(CloneReaderTest, RetryOnAPortThatHasGoneEndsTheRead) {
    startReading();
    arriveAndNotify(0, 10);
    port.setUsable(false);
    host.answerRetry();
    // The fourth tick shows the time-out and gets Retry as its answer. The restart then finds the
    // port unusable, which adds the second message and ends the read.
    ticks(4);
    EXPECT_EQ(host.shownTexts(), (std::vector<std::string>{std::string(kReceiveTimeout),
                                                           std::string(kCannotAccessPort)}));
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
}

TEST_F(CloneReaderTest, PortFailureEndsOnceWithItsDetailAndLaterEventsAreIgnored) {
    startReading();
    arriveAndNotify(0, 10);
    reader.onPortFailure("/dev/ttyUSB0: the device has gone");
    // The repeated failure, the full transmission and the ticks after it all meet a finished
    // reader and must change nothing.
    reader.onPortFailure("/dev/ttyUSB0: the device has gone");
    port.arrive(Transmission(sent));
    reader.onBytesWaiting();
    ticks(5);

    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{std::string(kCannotAccessPort) +
                                                          "\n/dev/ttyUSB0: the device has gone"});
    EXPECT_EQ(host.shown()[0].kind, CloneMessageKind::Port);
    EXPECT_EQ(host.finishCalls(), 1);
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
}

TEST_F(CloneReaderTest, CancelEndsWithoutAMessageAndKeepsWhatArrived) {
    startReading();
    arriveAndNotify(0, 100);
    reader.cancel();
    EXPECT_EQ(reader.outcome(), CloneOutcome::Failure);
    EXPECT_TRUE(host.shown().empty());
    EXPECT_FALSE(port.notifying());
    // Byte 99 is the last of the 100 that arrived. Bytes are stored in the caller's image as they
    // come, and a cancel does not undo that.
    EXPECT_EQ(target[99], sent[99]);
}

} // namespace
} // namespace zelmora::link
