#pragma once
// Helpers for driving the radio link's real dialogs from a test: clicking by control ID,
// reacting to each dialog as it is shown, a bound on every test's run time, sample images and
// a serial port opened on a pseudo-terminal.

#include "model/radio_document.h"
#include "platform/dialog.h"
#include "platform/serial/serial_link.h"
#include "tests/support/pattern_documents.h"
#include "tests/support/pty_line.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace zelmora::radio::test {

using test_support::PatternDocument;
using test_support::PtyLine;
using test_support::RadioLikePatternDocument;

// Clicks the control as the user would (nothing happens when it is disabled).
void Click(platform::Dialog& dialog, int id);

// The answer a dialog gets each time one is shown: by its template name, in the order shown.
// Unexpected dialogs are cancelled so that no test can hang on one.
class DialogScript {
public:
    using Step = std::function<void(platform::Dialog&)>;
    DialogScript();
    ~DialogScript();
    // The next dialog shown is expected to be `name`; `step` drives it.
    void then(const QString& name, Step step);
    const std::vector<QString>& shown() const { return shown_; }

private:
    struct Expected {
        QString name;
        Step step;
    };
    std::vector<Expected> expected_;
    std::size_t next_ = 0;
    std::vector<QString> shown_;
};

// Calls `step` every few milliseconds, from the event loop, until it returns true. For what a
// test waits for while a dialog runs (bytes arrived, a message was answered).
class Poll {
public:
    explicit Poll(std::function<bool()> step);

private:
    QTimer timer_;
    std::function<bool()> step_;
};

// Ends every open dialog after a bound that no passing test comes near, so that a broken test
// fails instead of hanging.
class Watchdog {
public:
    Watchdog();
    bool fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

// What a radio sends in its sending mode: the image and its checksum byte.
QByteArray CloneStream(ConstCloneImage image, bool rightChecksum = true);
QByteArray Bytes(ConstCloneImage image);

// A pseudo-terminal whose far end the test plays, opened on a serial link as the program opens
// its port.
class OpenedPty {
public:
    OpenedPty();
    ~OpenedPty();
    bool opened() const { return opened_; }
    PtyLine line;
    platform::SerialLink serialLink; // after the line: closed before it goes

private:
    bool opened_ = false;
};

// A profile file of its own for each test.
class TemporaryProfile {
public:
    TemporaryProfile();
    QString path() const;
    QString dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace zelmora::radio::test
