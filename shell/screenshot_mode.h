#pragma once
// A run that documents the program's look: with ZELMORA_SCREENSHOT naming a folder, the program
// saves main_window.png, one menu_*.png per menu, about_box.png, setup_port_dialog.png,
// read_dialog.png, write_dialog.png, write_completed_dialog.png and help_window.png there, then
// ends (exit code 1 when a picture could not be saved). Each dialog is closed with its Cancel or
// OK button once pictured; the clone dialogs run on a pseudo-terminal of their own that nobody
// answers, never on the program's serial port. For every pictured dialog, a text that does not
// fit its control is printed on standard output with the pixels it needs and has. Used by
// tools/screenshots.sh.

#include <QString>

namespace zelmora::shell {

class App;

void StartScreenshotMode(App& app, const QString& directory);

} // namespace zelmora::shell
