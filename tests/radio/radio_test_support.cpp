/*
 * Lets a test act on dialogs that run their own event loop: the hook set by DialogScript acts when
 * a dialog is shown, Poll acts later from timer events, and Watchdog ends what is still open after
 * 30 seconds. The other helpers supply the bytes a radio would send, a link opened on a
 * pseudo-terminal and a profile path.
 */
#include "radio_test_support.h"

#include "model/clone_checksum.h"
#include "radio/port_setup.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace zelmora::radio::test {

namespace {
constexpr int kPollMilliseconds = 5;
constexpr int kWatchdogMilliseconds = 30000;
} // namespace

void Click(platform::Dialog& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.control(id));
    // A failed ASSERT returns from Click alone; the calling step goes on.
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

DialogScript::DialogScript() {
    platform::testing::setDialogShownHook([this](platform::Dialog& dialog) {
        const QString name = dialog.dialogTemplate().name;
        shown_.push_back(name);
        if (next_ < expected_.size() && expected_[next_].name == name) {
            // next_ moves on before the step runs, so a dialog opened from inside the step meets
            // the following entry. The copy keeps the step alive should it call then() and make
            // the vector grow.
            Step step = expected_[next_++].step;
            step(dialog);
            return;
        }
        ADD_FAILURE() << "unexpected dialog " << name.toStdString();
        dialog.endDialog(-1);
    });
}

DialogScript::~DialogScript() {
    // The hook captured this, so it must not outlive the script.
    platform::testing::setDialogShownHook({});
}

void DialogScript::then(const QString& name, Step step) {
    expected_.push_back({name, std::move(step)});
}

Poll::Poll(std::function<bool()> step) : step_(std::move(step)) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (step_ && step_()) {
            timer_.stop();
        }
    });
    timer_.start(kPollMilliseconds);
}

Watchdog::Watchdog() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        fired_ = true;
        for (platform::Dialog* dialog : platform::openDialogs()) {
            dialog->endDialog(-1);
        }
    });
    timer_.start(kWatchdogMilliseconds);
}

QByteArray Bytes(ConstCloneImage image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()),
                      static_cast<qsizetype>(image.size()));
}

QByteArray CloneStream(ConstCloneImage image, bool rightChecksum) {
    QByteArray stream = Bytes(image);
    const std::uint8_t checksum = CloneChecksum(image);
    // XOR with a non-zero value changes the byte whatever it is, for example 0x10 to 0x4A.
    stream.append(static_cast<char>(rightChecksum ? checksum : checksum ^ 0x5A));
    return stream;
}

OpenedPty::OpenedPty() {
    if (!line.isValid()) {
        // opened_ stays false, which the fixtures and tests check before they go on.
        return;
    }
    opened_ = OpenPortShowingErrors(nullptr, serialLink, {0, line.devicePath()},
                                    platform::kCloneLineSettings) == 1;
}

OpenedPty::~OpenedPty() {
    serialLink.close();
}

TemporaryProfile::TemporaryProfile() = default;

QString TemporaryProfile::path() const {
    return dir_.filePath(QStringLiteral("zelmora.ini"));
}

} // namespace zelmora::radio::test
