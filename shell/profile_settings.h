#pragma once
// The settings read from the profile at start, with their defaults and readings:
//
//   key                missing   read as
//   Com                "0"       the port number: its leading decimal number (negative: 0);
//                                the serial link keeps the choice itself, with ComDevice for a
//                                device that has no number (radio/port_setup.h)
//   DataDir            ""        the data directory of the file dialogs
//   TemplateFile       ""        the template file of the clone write
//   UseTemplate        "X"       on unless the value begins with "0"
//   AllowAnyFrequency  "X"       on only if the value begins with "1"; a value that begins
//                                with "X" (the key is missing) is written back as "0"

#include <QString>

namespace zelmora::platform {
class Profile;
}

namespace zelmora::shell {

struct ProfileSettings {
    QString Com = QStringLiteral("0"); // as stored
    int ComNumber = 0;                 // the leading number of Com; 0 = none
    QString DataDir;
    QString TemplateFile;
    bool UseTemplate = true;
    bool AllowAnyFrequency = false;
};

// Reads the keys in the order above; writes AllowAnyFrequency "0" when it is missing.
ProfileSettings ReadProfileSettings(platform::Profile& profile);

} // namespace zelmora::shell
