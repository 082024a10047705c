#pragma once
// What the scenes of zelmora-screenshots share: the folder the PNGs go to, waiting until a window
// is painted, picturing a modal window from inside its own loop, and a serial port on a
// pseudo-terminal that nobody answers, so that no scene ever reaches a real device.

#include <QDir>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace zelmora::platform {
class Dialog;
class SerialLink;
} // namespace zelmora::platform

namespace zelmora::standin {
class RadioLine;
}

namespace zelmora::screenshots {

class Shooter {
public:
    explicit Shooter(QDir directory);
    ~Shooter();
    Shooter(const Shooter&) = delete;
    Shooter& operator=(const Shooter&) = delete;

    // Lets the window system map and paint what was just shown.
    static void settle();

    // Put before the name of every PNG from now on ("dark_"); empty for none.
    void setNamePrefix(const QString& prefix) { prefix_ = prefix; }

    // Saves the widget as `name` (a file name ending in .png).
    void save(QWidget* widget, const QString& name);

    // Runs `open`, which shows a template dialog modally, pictures the dialog once painted
    // (after `prepare`, when given), reports the texts that do not fit their controls, then
    // presses its button `closeId` as the user would.
    void shootDialog(const QString& name, int closeId, const std::function<void()>& open,
                     const std::function<void(platform::Dialog&)>& prepare = {});
    // The same for a message box or another modal window that is not a template dialog; it is
    // closed as with Escape.
    void shootModalWindow(const QString& name, const std::function<void()>& open);

    // A link open on a line that nobody plays, as on a radio that has not been started; null
    // (and the run failed) when none can be made.
    platform::SerialLink* silentLink();

    bool failed() const { return failed_; }
    void fail(const QString& why);

private:
    void shootModal(const QString& name, const std::function<void()>& open,
                    const std::function<bool(QWidget* modal)>& picture);

    QDir directory_;
    QString prefix_;
    bool failed_ = false;
    std::unique_ptr<standin::RadioLine> line_;
    std::unique_ptr<platform::SerialLink> link_;
};

} // namespace zelmora::screenshots
