#pragma once
// The main window's radio commands end to end: the program started on a profile of its own, its
// serial port on the pseudo-terminal of the radio stand-in (zelmora-radio), the clone and port
// dialogs driven as they are shown, message boxes answered through the platform's seam, and every
// modal dialog ended after a bound that no passing test comes near.

#include "model/radio_document.h"
#include "tests/radio/radio_test_support.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/radio_process.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for the texts and dialog names the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zelmora::shell::test {

class RadioCommandTest : public ShellTest {
protected:
    void TearDown() override;

    // Starts the stand-in with `arguments` (a bound on its run is added); returns the device it
    // plays the radio on, empty when it named none. A test may start more than one: standIn()
    // is the last one started.
    QString startStandIn(const std::vector<std::string>& arguments);
    test_support::RadioProcess& standIn() { return *standIns_.back(); }
    // Closes the program's port, so that the stand-in sees the end, and returns its exit code
    // (-1 when it did not end in time).
    int standInExitCode();

    // The stand-in in its sending mode with `radio`, sending once Enter is typed (as the user
    // starts the radio's sending mode when the read dialog says so). Fails the test when it named
    // no device.
    QString startSendingRadio(const RadioDocument& radio, std::vector<std::string> options = {});
    // The stand-in in its receiving mode; it saves what it took as receivedPath().
    QString startReceivingRadio(std::vector<std::string> options = {});
    QString receivedPath() const { return path(QStringLiteral("received.rdf")); }
    // The document in a radio data file, or nothing when it does not load.
    static std::optional<RadioDocument> LoadRadioFile(const QString& file);

    // Runs a command from the main window's menu, as the user picks it.
    void trigger(int command);
    QString windowTitle();

    // What the radio holds: an image patterned so that a misplaced byte shows, with settings the
    // panel can show as they are (so copying the panel back changes nothing) and a few alpha tags.
    static RadioDocument RadioContents(int seed);

    radio::test::Watchdog watchdog;

private:
    std::vector<std::unique_ptr<test_support::RadioProcess>> standIns_;
};

// The image as bytes, for readable comparisons.
QByteArray ImageBytes(const RadioDocument& document);

} // namespace zelmora::shell::test
