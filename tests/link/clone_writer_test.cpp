// The clone write on a scripted port: the block schedule with its echo pacing and pauses, the
// checksum byte, the time-out, the short write, idle bytes, and the way back to idle.

#include "clone_fixtures.h"
#include "link/clone_messages.h"
#include "link/clone_writer.h"
#include "link/write_schedule.h"
#include "recording_host.h"
#include "scripted_port.h"

#include <chrono>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace zelmora::link {
namespace {

using namespace std::chrono_literals;
using testing::ImageBytes;
using testing::PatternImage;
using testing::RecordingHost;
using testing::ScriptedPort;
using testing::SteppingClock;
using State = CloneWriter::State;

class CloneWriterTest : public ::testing::Test {
public:
    ImageBytes image = PatternImage();
    SteppingClock clock;
    ScriptedPort port{&clock};
    RecordingHost host;
    CloneWriter writer{port, host, ConstCloneImage(image), clock};

    void startSending() {
        ASSERT_TRUE(writer.start());
        ASSERT_TRUE(writer.send());
    }
    // Echoes what is on the line, one notification per byte, as readyRead delivers it.
    void echoBytes(std::size_t count) {
        const auto& last = port.writes().back().bytes;
        for (std::size_t i = 0; i < count; ++i) {
            port.arrive(last[i]);
            writer.onBytesWaiting();
        }
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            writer.onTick();
        }
    }
};

TEST(WriteSchedule, FivePhasesOfBlocksAndPauses) {
    struct Phase {
        int blockSize;
        int blocks;
        std::uint32_t pauseMilliseconds;
    };
    constexpr Phase kExpected[] = {{4, 1, 1}, {16, 53, 2}, {16, 2, 2}, {16, 64, 2}, {16, 126, 10}};
    ASSERT_EQ(WriteSchedule.size(), std::size(kExpected));
    for (std::size_t i = 0; i < WriteSchedule.size(); ++i) {
        EXPECT_EQ(WriteSchedule[i].blockSize, kExpected[i].blockSize) << "phase " << i;
        EXPECT_EQ(WriteSchedule[i].blocks, kExpected[i].blocks) << "phase " << i;
        EXPECT_EQ(WriteSchedule[i].pauseMilliseconds, kExpected[i].pauseMilliseconds)
            << "phase " << i;
    }
}

TEST_F(CloneWriterTest, EchoedWriteSendsTheWholeImageThenTheChecksumAndSucceeds) {
    port.setEcho(true);
    startSending();
    // Each echo completes a block, which sends the next; the checksum byte's echo ends it.
    writer.onBytesWaiting();

    EXPECT_EQ(writer.outcome(), CloneOutcome::Success);
    EXPECT_EQ(writer.acknowledgedTotal(), 3924);
    EXPECT_EQ(host.lastProgress(), 3924);
    EXPECT_TRUE(host.shown().empty());
    EXPECT_FALSE(port.notifying());

    auto expected = testing::Bytes(image);
    expected.push_back(testing::ExpectedChecksum(image));
    EXPECT_EQ(port.sentBytes(), expected);
    ASSERT_EQ(port.writes().size(), 247u); // 246 blocks and the checksum byte alone
    EXPECT_EQ(port.writes().back().bytes.size(), 1u);
}

// Echoes every block in two parts, so that no block may go out before its whole echo, and
// notes where each block started, how long it was and the pause after its echo.
TEST_F(CloneWriterTest, EachBlockWaitsForItsWholeEchoAndThePauseOfItsPhase) {
    struct Block {
        std::size_t offset;
        std::size_t size;
        std::chrono::nanoseconds pause;
    };
    std::vector<Block> blocks;
    startSending();
    std::size_t offset = 0;
    while (writer.state() == State::Sending) {
        const std::size_t size = port.writes().back().bytes.size();
        const std::size_t sent = port.writes().size();
        echoBytes(size - 1);
        ASSERT_EQ(port.writes().size(), sent)
            << "sent before the echo of block " << blocks.size() << " was whole";
        EXPECT_EQ(writer.returnedCount(), static_cast<int>(size - 1));
        const auto echoedAt = clock.peek();
        echoBytes(1);
        ASSERT_EQ(port.writes().size(), sent + 1);
        blocks.push_back({offset, size, port.writes().back().at - echoedAt});
        offset += size;
    }
    ASSERT_EQ(blocks.size(), 246u);
    EXPECT_EQ(port.writes().back().bytes, std::vector<std::uint8_t>{writer.checksumByte()});

    struct Expected {
        std::size_t block;
        std::size_t offset;
        std::size_t size;
        int pauseMilliseconds;
    };
    constexpr Expected kBlocks[] = {
        {0, 0, 4, 1},     {1, 4, 16, 2},       {54, 852, 16, 2},
        {56, 884, 16, 2}, {120, 1908, 16, 10}, {245, 3908, 16, 10}, // then the checksum
    };
    for (const auto& e : kBlocks) {
        const Block& b = blocks[e.block];
        EXPECT_EQ(b.offset, e.offset) << "block " << e.block;
        EXPECT_EQ(b.size, e.size) << "block " << e.block;
        // Strictly longer than the pause, and not a whole millisecond more.
        EXPECT_GT(b.pause, std::chrono::milliseconds(e.pauseMilliseconds)) << "block " << e.block;
        EXPECT_LT(b.pause, std::chrono::milliseconds(e.pauseMilliseconds + 1))
            << "block " << e.block;
    }
}

TEST_F(CloneWriterTest, BytesArrivingWhileIdleAreThrownAway) {
    ASSERT_TRUE(writer.start());
    port.arrive({1, 2, 3});
    writer.onBytesWaiting();
    EXPECT_EQ(port.waiting(), 0u);
    port.arrive({4, 5});
    writer.onTick();
    EXPECT_EQ(port.waiting(), 0u);
    port.arrive({6, 7, 8, 9});
    ASSERT_TRUE(writer.send()); // "OK" empties the queues too
    EXPECT_EQ(writer.returnedCount(), 0);
    EXPECT_TRUE(port.writes().size() == 1 && port.writes()[0].bytes.size() == 4);
    writer.onBytesWaiting();
    EXPECT_EQ(writer.phase(), 0);
}

TEST_F(CloneWriterTest, NoEchoFailsOnTheEleventhTickAndGoesBackToIdle) {
    startSending();
    echoBytes(4); // first block back: the counter starts again at 10
    ticks(10);
    EXPECT_TRUE(host.shown().empty());
    EXPECT_EQ(writer.timeoutCounter(), 0);
    writer.onTick();

    ASSERT_EQ(host.shown().size(), 1u);
    EXPECT_EQ(host.shown()[0].text, kSendDataError);
    EXPECT_EQ(host.shown()[0].detail, kWriteStoppedDetail) << "the first block had come back";
    EXPECT_EQ(host.shown()[0].kind, CloneMessageKind::Transfer);
    EXPECT_FALSE(host.shown()[0].retryAllowed);
    EXPECT_FALSE(writer.isFinished());
    EXPECT_EQ(writer.state(), State::Idle);
    EXPECT_EQ(writer.phase(), 0);
    EXPECT_EQ(host.lastProgress(), 0);
    EXPECT_EQ(host.idleReturns(), 1);
    EXPECT_TRUE(port.notifying());
    EXPECT_TRUE(host.ticking());

    ticks(20); // idle: no time-out
    EXPECT_EQ(host.shown().size(), 1u);

    port.clearWrites();
    port.setEcho(true);
    ASSERT_TRUE(writer.send());
    EXPECT_EQ(port.writes()[0].bytes, testing::Bytes(image, 0, 4));
    writer.onBytesWaiting();
    writer.onBytesWaiting();
    EXPECT_EQ(writer.outcome(), CloneOutcome::Success);
}

TEST_F(CloneWriterTest, MissingChecksumEchoTimesOut) {
    port.setEcho(true, 3924); // the checksum byte does not come back
    startSending();
    writer.onBytesWaiting();
    ASSERT_EQ(writer.state(), State::WaitingForChecksumEcho);
    ticks(10);
    EXPECT_TRUE(host.shown().empty());
    writer.onTick();
    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{std::string(kSendDataError)});
    EXPECT_EQ(host.shown()[0].detail, kWriteStoppedDetail);
    EXPECT_EQ(writer.state(), State::Idle);
}

// Not a byte back: the cable, the port or the radio's mode, not a write that stopped part way.
// A few bytes of the first block are an answer.
TEST_F(CloneWriterTest, NothingBackAtAllIsNoAnswerNotAWriteStoppedPartWay) {
    startSending();
    ticks(11);
    ASSERT_EQ(host.shownTexts(), std::vector<std::string>{std::string(kSendDataError)});
    EXPECT_EQ(host.shown()[0].detail, kNoAnswerDetail);

    ASSERT_TRUE(writer.send()); // "OK" again; two bytes of the first block come back
    echoBytes(2);
    ticks(11);
    ASSERT_EQ(host.shown().size(), 2u);
    EXPECT_EQ(host.shown()[1].text, kSendDataError);
    EXPECT_EQ(host.shown()[1].detail, kWriteStoppedDetail);
}

TEST_F(CloneWriterTest, BlockThePortDoesNotTakeWholeIsAWriteDataError) {
    // The first block's count is not examined (the time-out catches it); the second is.
    port.takeAtMost(10, 1);
    port.setEcho(true);
    startSending();
    writer.onBytesWaiting();

    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{std::string(kWriteDataError)});
    EXPECT_FALSE(host.shown()[0].retryAllowed);
    EXPECT_EQ(writer.state(), State::Idle);
    EXPECT_EQ(port.writes().size(), 2u);
    EXPECT_EQ(host.idleReturns(), 1);
}

TEST_F(CloneWriterTest, CancelInTheMiddleSendsNothingMore) {
    startSending();
    echoBytes(4);
    echoBytes(16);
    const auto sent = port.writes().size();
    writer.cancel();
    EXPECT_EQ(writer.outcome(), CloneOutcome::Failure);
    EXPECT_TRUE(host.shown().empty());
    port.arrive(std::vector<std::uint8_t>(16, 0));
    writer.onBytesWaiting();
    ticks(12);
    EXPECT_EQ(port.writes().size(), sent);
    EXPECT_EQ(host.finishCalls(), 1);
}

TEST_F(CloneWriterTest, LineErrorsAreClearedAndIgnored) {
    port.setEcho(true);
    startSending();
    port.raiseLineError();
    writer.onLineError();
    EXPECT_FALSE(port.lineErrorPending());
    writer.onBytesWaiting();
    writer.onBytesWaiting();
    EXPECT_EQ(writer.outcome(), CloneOutcome::Success);
}

TEST_F(CloneWriterTest, SendIsRefusedUnlessIdleAndRunning) {
    EXPECT_FALSE(writer.send()) << "before start";
    ASSERT_TRUE(writer.start());
    ASSERT_TRUE(writer.send());
    EXPECT_FALSE(writer.send()) << "while sending";
    EXPECT_EQ(port.writes().size(), 1u);
}

TEST_F(CloneWriterTest, UnusablePortAfterAFailedAttemptEndsTheWrite) {
    startSending();
    port.setUsable(false);
    ticks(11);
    EXPECT_EQ(host.shownTexts(), (std::vector<std::string>{std::string(kSendDataError),
                                                           std::string(kCannotAccessPort)}));
    EXPECT_EQ(writer.outcome(), CloneOutcome::Failure);
}

} // namespace
} // namespace zelmora::link
