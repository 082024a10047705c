#pragma once
// A run that documents the program's look: with ZELMORA_SCREENSHOT naming a folder, the program
// saves main_window.png, one menu_*.png per menu, about_box.png and help_window.png there, then
// ends (exit code 1 when a picture could not be saved). Used by tools/screenshots.sh.

#include <QString>

namespace zelmora::shell {

class App;

void StartScreenshotMode(App& app, const QString& directory);

} // namespace zelmora::shell
