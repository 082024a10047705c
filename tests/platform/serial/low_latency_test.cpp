// Low-latency mode: what the request leaves behind on drivers that take it, have it already,
// pretend to take it or refuse it, and a pseudo-terminal's refusal.

#include "platform/serial/low_latency.h"
#include "platform/serial/serial_port.h"
#include "tests/support/pty_line.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace zelmora::platform {
namespace {

using namespace std::chrono_literals;

// A driver held in memory. Its two flags combine into the behaviours tested: taking a change,
// refusing it, or reporting success while nothing changes.
class DriverSwitch final : public LowLatencySwitch {
public:
    std::optional<bool> isOn() override { return on; }
    bool set(bool value) override {
        // Recorded before the refusal, so attempts that fail are counted as well.
        sets.push_back(value);
        if (!takesChanges) {
            return false;
        }
        // Still returns true when the bit is ignored, so only reading isOn() again can tell that
        // the change did not happen.
        if (!ignoresTheBit) {
            on = value;
        }
        return true;
    }
    // Without a value the driver cannot say whether the mode is on, which is also the state of a
    // new DriverSwitch.
    std::optional<bool> on;
    bool takesChanges = true;
    bool ignoresTheBit = false;
    std::vector<bool> sets;
};

TEST(LowLatencyRequest, LeavesTheDriverAsItFoundItOnceRestored) {
    // activeWhileOpen is what enable() must return, and afterRestore is the driver's state once
    // restore() has run.
    struct Case {
        const char* name;
        std::optional<bool> on;
        bool takesChanges;
        bool ignoresTheBit;
        bool activeWhileOpen;
        std::optional<bool> afterRestore;
    };
    for (const Case c : {
             Case{"takes it", false, true, false, true, false},
             Case{"had it on already", true, true, false, true, true},
             Case{"refuses to tell (a pseudo-terminal)", std::nullopt, false, false, false,
                  std::nullopt},
             Case{"refuses the change", false, false, false, false, false},
             Case{"takes the flags but ignores the bit", false, true, true, false, false},
         }) {
        DriverSwitch driver;
        driver.on = c.on;
        driver.takesChanges = c.takesChanges;
        driver.ignoresTheBit = c.ignoresTheBit;
        // One request spans enable and restore, since it has to know whether the change was its
        // own. A driver that had the mode on already must keep it.
        LowLatencyRequest request;
        EXPECT_EQ(request.enable(driver), c.activeWhileOpen) << c.name;
        request.restore(driver);
        EXPECT_EQ(driver.on, c.afterRestore) << c.name;
        // The second restore must not call set() at all; comparing only the state would miss a
        // needless call that sets the same value again.
        const auto setsAfterRestore = driver.sets.size();
        request.restore(driver);
        EXPECT_EQ(driver.sets.size(), setsAfterRestore) << c.name << ": restored twice";
    }
}

// The driver of the device a port opens, for as long as the test holds it.
class SwitchOf final : public LowLatencySwitch {
public:
    explicit SwitchOf(DriverSwitch& driver) : driver_(driver) {}
    std::optional<bool> isOn() override { return driver_.isOn(); }
    bool set(bool value) override { return driver_.set(value); }

private:
    // A reference, because the port owns the switch it is handed while the test goes on reading
    // the driver after the close.
    DriverSwitch& driver_;
};

TEST(LowLatencyOfAPort, IsOnWhileOpenAndAsTheOpenFoundItAfterTheClose) {
    for (const bool onBefore : {false, true}) {
        SCOPED_TRACE(onBefore ? "the driver had it on" : "the driver had it off");
        test_support::PtyLine pty;
        ASSERT_TRUE(pty.isValid());
        // Declared before the port and so destroyed after it, because the port's factory refers to
        // it.
        DriverSwitch driver;
        driver.on = onBefore;
        SerialPort port([&driver](int handle) {
            EXPECT_GE(handle, 0) << "the device's own descriptor";
            return std::make_unique<SwitchOf>(driver);
        });
        // Opened twice with the same port, so anything remembered from the first opening and not
        // cleared would show in the second.
        for (int open = 0; open < 2; ++open) {
            SCOPED_TRACE("open " + std::to_string(open));
            ASSERT_TRUE(port.open(pty.devicePath(), kCloneLineSettings).ok());
            EXPECT_TRUE(port.lowLatency());
            EXPECT_EQ(driver.on, true);
            port.close();
            EXPECT_FALSE(port.lowLatency());
            EXPECT_EQ(driver.on, onBefore);
        }
        // A driver with the mode on is never touched. One with it off gets true at each open and
        // false at each close, which makes four calls for two rounds.
        EXPECT_EQ(driver.sets,
                  onBefore ? std::vector<bool>{} : (std::vector<bool>{true, false, true, false}));
    }
}

TEST(LowLatencyOnAPseudoTerminal, TheRefusalIsHarmless) {
    test_support::PtyLine pty;
    ASSERT_TRUE(pty.isValid());
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    const int fd = ::open(QFile::encodeName(pty.devicePath()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    // No value, as opposed to false: the device does not know the request, so there is no earlier
    // state to put back.
    EXPECT_EQ(DeviceLowLatencySwitch(fd)->isOn(), std::nullopt);
    ::close(fd);

    SerialPort port;
    // The open must succeed and the bytes must arrive at the other end although the mode is
    // refused. The second round shows that closing after a refusal leaves the port usable.
    for (int open = 0; open < 2; ++open) {
        ASSERT_TRUE(port.open(pty.devicePath(), kCloneLineSettings).ok()) << "open " << open;
        EXPECT_FALSE(port.lowLatency());
        const std::vector<std::uint8_t> block{1, 2, 3};
        EXPECT_EQ(port.write(block), 3);
        EXPECT_EQ(pty.take(3, 1s), block) << "open " << open;
        port.close();
    }
}

} // namespace
} // namespace zelmora::platform
