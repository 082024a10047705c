#pragma once
// The program's start and end: the single instance, the profile, the main window and panel, the
// serial port, the first document, the file named on the command line, the template warning; and
// the teardown in its order (help, diagnostic window, serial port).

#include <QStringList>
#include <iostream>
#include <memory>
#include <optional>

namespace zelmora::platform {
class SingleInstance;
}

namespace zelmora::shell {

struct App;

// The whole run, from main(): 0 after a normal run, -1 when another copy already runs (that copy
// has been asked to come to the front and to open the file named here; this one shows nothing).
int RunZelmora(int argc, char** argv);

// `zelmora --help` and `--version` print and end with 0, an unknown option with 2 (the usage on
// `err`); nothing when the program is to run.
std::optional<int> AnswerFromTheCommandLine(int argc, char** argv, std::ostream& out = std::cout,
                                            std::ostream& err = std::cerr);

// Everything between the single-instance check and the message loop; `arguments` without the
// program's own name. The profile is the one Profile() names (ZELMORA_PROFILE or the user's).
std::unique_ptr<App> StartApplication(const QStringList& arguments);
// The teardown after the message loop.
void EndApplication(App& app);

// A later start asked for the running program: bring its main window to the front, and the
// dialog the user was last working in on top of it.
void ActivateRunningWindow();

// What a later start hands over: the window comes forward and, when the start named a file,
// the file is opened as File/Open would (the save-changes prompt first). While a modal window
// is up the user is in the middle of something there: the window only comes forward.
void ReceiveHandOver(App& app, const QString& fileName);
// Routes the later starts `instance` hears to ReceiveHandOver once `app` is set.
void AcceptHandOvers(platform::SingleInstance& instance, const std::unique_ptr<App>& app);

inline constexpr const char* kTemplateWarning =
    "One of the first things you should do\nis create a template file.\n"
    "Select Help|Contents for instructions.";

} // namespace zelmora::shell
