// The serial port on a pseudo-terminal: bytes both ways, the notifications switch, the device
// vanishing mid-transfer, open failures, and the program's held port.

#include "link/clone_messages.h"
#include "link/clone_reader.h"
#include "platform/serial/serial_link.h"
#include "platform/serial/serial_port.h"
#include "tests/link/clone_fixtures.h"
#include "tests/link/recording_host.h"
#include "tests/support/event_pump.h"
#include "tests/support/pty_line.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

using namespace std::chrono_literals;
using link::testing::RecordingHost;
using test_support::PtyLine;
using test_support::PumpFor;
using test_support::PumpUntil;

// Runs a serial port, and the link that holds one, against a pseudo-terminal whose far end the
// test plays. Bytes sent from the far end wake the port through the event loop; the port tells the
// transfer set on it, and the transfer reads them out. Tests therefore pump events until a
// condition holds or a time has passed. A transfer is set on the port before it starts and taken
// off again before it is destroyed. The SerialLink tests cover the layer above: the remembered
// choice, the id of an opening, and the hooks for errors and delays.
const LineSettings kClone = kCloneLineSettings;

// Counts what the port delivers.
class CountingTransfer final : public link::CloneTransfer {
public:
    using CloneTransfer::CloneTransfer;
    bool start() override { return prepare(); }
    void onBytesWaiting() override {
        ++bytesWaiting;
        std::uint8_t buffer[64];
        int n = 0;
        // Reads until nothing is left, at most 64 bytes at a time, so 100 waiting bytes take at
        // least two reads. One notification can stand for many bytes, which is why the tests wait
        // for a number of bytes and not of calls.
        while ((n = port_.read(buffer)) > 0) {
            received.insert(received.end(), buffer, buffer + n);
        }
    }
    void onTick() override {}
    void onLineError() override { ++lineErrors; }
    void stop() { end(std::nullopt, false); }

    int bytesWaiting = 0;
    int lineErrors = 0;
    std::vector<std::uint8_t> received;
};

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an
        // open port.
        ASSERT_TRUE(pty.isValid());
        const PortOpenResult opened = port.open(pty.devicePath(), kClone);
        ASSERT_TRUE(opened.ok()) << opened.detail.toStdString();
    }
    // Declared before the port, so it is destroyed after it and the far end still exists while the
    // port goes away.
    PtyLine pty;
    SerialPort port;
    RecordingHost host;
};

TEST_F(SerialPortTest, DeliversArrivingBytesOnlyWhileNotificationsAreOn) {
    CountingTransfer transfer(port, host);
    port.setTransfer(&transfer);
    pty.send(std::vector<std::uint8_t>{1, 2, 3});
    // Nothing is expected to happen, so there is no condition to wait for and a fixed time has to
    // do. The three bytes stay unread, which gives the start below something to flush.
    PumpFor(100ms);
    EXPECT_EQ(transfer.bytesWaiting, 0) << "before the transfer enabled them";

    ASSERT_TRUE(transfer.start());
    pty.send(std::vector<std::uint8_t>{4, 5, 6});
    ASSERT_TRUE(PumpUntil([&] { return transfer.received.size() >= 3; }, 2s));
    EXPECT_EQ(transfer.received, (std::vector<std::uint8_t>{4, 5, 6}))
        << "what came before the preparation was flushed";

    transfer.stop();
    pty.send(std::vector<std::uint8_t>{7});
    PumpFor(100ms);
    EXPECT_EQ(transfer.received.size(), 3u);
    // The transfer is a local and is destroyed before the fixture's port, which would otherwise be
    // left holding a dangling pointer.
    port.setTransfer(nullptr);
}

TEST_F(SerialPortTest, WritesGoOutAtOnceAndFlushInputDropsWhatWaits) {
    const std::vector<std::uint8_t> block{0x10, 0x20, 0x30, 0x40};
    EXPECT_EQ(port.write(block), 4);
    EXPECT_EQ(pty.take(4, 1s), block);

    pty.send(std::vector<std::uint8_t>{9, 9, 9});
    // Gives the bytes time to reach the port. A flush before they arrive would drop nothing, and
    // the read below would then find them.
    PumpFor(100ms);
    port.flushInput();
    std::uint8_t byte = 0;
    EXPECT_EQ(port.read(std::span<std::uint8_t>(&byte, 1)), 0);
    EXPECT_FALSE(port.takeLineError()) << "a pseudo-terminal never reports line errors";
}

TEST_F(SerialPortTest, VanishingDeviceEndsTheTransferOnceAndClosesThePort) {
    link::testing::ImageBytes image{};
    link::CloneReader reader(port, host, CloneImage(image));
    port.setTransfer(&reader);
    int failures = 0;
    port.setFailureHandler([&](const QString&) { ++failures; });
    ASSERT_TRUE(reader.start());
    pty.send(std::vector<std::uint8_t>(100, 0x42));
    // Waiting for exactly these 100 bytes puts the hang-up in the middle of the transfer: the
    // reader has taken them all and still wants more.
    ASSERT_TRUE(PumpUntil([&] { return reader.receivedCount() == 100; }, 2s));

    pty.hangUp();
    ASSERT_TRUE(PumpUntil([&] { return reader.isFinished(); }, 3s));
    PumpFor(200ms); // the error repeats on a pseudo-terminal until the port is closed

    EXPECT_EQ(reader.outcome(), link::CloneOutcome::Failure);
    ASSERT_EQ(host.shown().size(), 1u);
    EXPECT_EQ(host.shown()[0].kind, link::CloneMessageKind::Port);
    // Says the line closed, not what errno last held.
    EXPECT_EQ(host.shown()[0].text,
              std::string(link::kCannotAccessPort) + "\n" + pty.devicePath().toStdString() +
                  ": The line was closed: the device was unplugged or the other end hung up.");
    // Counted apart from the shown message: however often the error repeats, the user gets one
    // message and the handler one call.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.enableNotifications());
    port.setTransfer(nullptr);
}

TEST(SerialPortOpen, RefusesWhatIsNotAUsableSerialDevice) {
    QTemporaryDir dir;
    const QString plainFile = dir.filePath("not-a-port");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    PtyLine pty;
    ASSERT_TRUE(pty.isValid());
    // Stays open through the whole table, so that the last case meets a device this program
    // already holds.
    SerialPort first;
    ASSERT_TRUE(first.open(pty.devicePath(), kClone).ok());

    struct Case {
        QString device;
        PortOpenError expected;
    };
    // A folder is refused like a plain file, as something that is no serial device, while an empty
    // name counts as unsupported and not as missing.
    const Case cases[] = {
        {dir.filePath("missing"), PortOpenError::NoSuchDevice},
        {plainFile, PortOpenError::NotASerialDevice},
        {dir.path(), PortOpenError::NotASerialDevice},
        {"", PortOpenError::Unsupported},
        {pty.devicePath(), PortOpenError::AlreadyOpen},
    };
    for (const auto& c : cases) {
        // A fresh port for each case, so that one refusal cannot affect the next.
        SerialPort port;
        EXPECT_EQ(port.open(c.device, kClone).error, c.expected) << c.device.toStdString();
        EXPECT_FALSE(port.isOpen());
    }
    first.close();
    SerialPort again;
    EXPECT_TRUE(again.open(pty.devicePath(), kClone).ok()) << "closing gave the device back";
}

TEST(SerialLink, HoldsTheChosenPortAndTellsWhyAnOpenFailed) {
    QStringList shown;
    SerialOpenHooks hooks;
    hooks.showError = [&](const QString& message) { shown << message; };
    int delays = 0;
    // Counts the requested waits without sleeping, so the test can tell which openings ask for
    // one.
    hooks.settleDelay = [&](int milliseconds) {
        EXPECT_EQ(milliseconds, 200);
        ++delays;
    };

    SerialLink serialLink;
    EXPECT_FALSE(serialLink.open({}, kClone, hooks));
    EXPECT_TRUE(shown.isEmpty()) << "no port chosen: nothing to say";

    const PortSelection missing{0, "/dev/zelmora-no-such-port"};
    EXPECT_FALSE(serialLink.open(missing, kClone, hooks));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("/dev/zelmora-no-such-port: Unsupported device.\n"))
        << shown[0].toStdString();
    EXPECT_FALSE(serialLink.isOpen());
    EXPECT_EQ(serialLink.id(), -1);
    EXPECT_EQ(serialLink.selection(), missing) << "chosen, though it did not open";

    PtyLine pty;
    ASSERT_TRUE(pty.isValid());
    const PortSelection line{0, pty.devicePath()};
    ASSERT_TRUE(serialLink.open(line, kClone, hooks));
    // The two failed attempts before this one, without a choice and with a missing device, asked
    // for no delay.
    EXPECT_EQ(delays, 1);
    EXPECT_TRUE(serialLink.isOpen());
    EXPECT_EQ(serialLink.selection(), line);
    // An id is -1 while the link is closed and at least 0 while it is open. Opening the same
    // device again gives a different id, so a kept id tells one opening from the next.
    const int firstId = serialLink.id();
    EXPECT_GE(firstId, 0);
    ASSERT_NE(serialLink.openPort(), nullptr);
    EXPECT_EQ(serialLink.openPort()->deviceName(), pty.devicePath());

    // Opening again closes first, so the program's own port is not "already open".
    ASSERT_TRUE(serialLink.open(line, kClone, hooks));
    EXPECT_NE(serialLink.id(), firstId);
    const LineSettings other{19200, QSerialPort::EvenParity, QSerialPort::Data7,
                             QSerialPort::OneStop};
    EXPECT_TRUE(serialLink.reopen(other));
    EXPECT_EQ(delays, 2) << "a reopening does not wait";
    EXPECT_EQ(serialLink.openPort()->settings(), other);

    serialLink.close();
    EXPECT_FALSE(serialLink.isOpen());
    EXPECT_EQ(serialLink.id(), -1);
    EXPECT_EQ(serialLink.openPort(), nullptr);
    EXPECT_EQ(serialLink.selection(), line) << "closing keeps the choice";
    serialLink.close(); // closing a closed port does nothing
    EXPECT_TRUE(shown.size() == 1);
}

TEST(SerialLink, TwoLinksAreTwoPortsAndTheEndOfOneClosesIt) {
    PtyLine pty;
    ASSERT_TRUE(pty.isValid());
    const PortSelection line{0, pty.devicePath()};
    SerialOpenHooks quiet;
    // The empty hook stands where the wait would be. No error hook is set, as the links using
    // these hooks directly are expected to open.
    quiet.settleDelay = [](int) {};
    {
        // Declared inside the block so that its destructor, with no call to close(), has to give
        // the device back.
        SerialLink first;
        ASSERT_TRUE(first.open(line, kClone, quiet));
        QStringList shown;
        SerialOpenHooks hooks = quiet;
        hooks.showError = [&](const QString& message) { shown << message; };
        SerialLink second;
        EXPECT_FALSE(second.open(line, kClone, hooks));
        ASSERT_EQ(shown.size(), 1);
        // The message ends right after the reason: an already open device gets no second line of
        // advice.
        EXPECT_TRUE(shown[0].endsWith(": Device already open.")) << shown[0].toStdString();
        EXPECT_TRUE(first.isOpen());
    }
    SerialLink again;
    EXPECT_TRUE(again.open(line, kClone, quiet)) << "the first link's end closed the device";
}

} // namespace
} // namespace zelmora::platform
