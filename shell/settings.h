#pragma once
// The program's settings for the run: the profile, what was read from it at start, and what the
// command line asked for.

#include "platform/profile.h"
#include "shell/profile_settings.h"

#include <QString>

namespace zelmora::shell {

struct Settings {
    platform::Profile profile;
    ProfileSettings fromProfile; // read once at start; dialogs that change a key update both
    bool debug = false;          // /debug on the command line: diagnostic commands and fields
    QString commandLineFile;     // the file named on the command line, as written; empty for none
};

} // namespace zelmora::shell
