/*
 * Reads the start settings from the profile and turns the stored texts into a port number and
 * switches, with a default for each missing key.
 */
#include "shell/profile_settings.h"

#include "model/leading_number.h"
#include "platform/profile.h"

namespace zelmora::shell {

ProfileSettings ReadProfileSettings(platform::Profile& profile) {
    ProfileSettings s;
    s.Com = profile.read(QStringLiteral("Com"), QStringLiteral("0"));
    s.ComNumber = LeadingDecimal(s.Com.toStdString());
    if (s.ComNumber < 0)
        s.ComNumber = 0;
    s.DataDir = profile.read(QStringLiteral("DataDir"), QString());
    s.TemplateFile = profile.read(QStringLiteral("TemplateFile"), QString());
    s.UseTemplate =
        !profile.read(QStringLiteral("UseTemplate"), QStringLiteral("X")).startsWith(u'0');
    const QString anyFrequency =
        profile.read(QStringLiteral("AllowAnyFrequency"), QStringLiteral("X"));
    s.AllowAnyFrequency = anyFrequency.startsWith(u'1');
    // Written after the value was read; the next start finds "0" and again gets off.
    if (anyFrequency.startsWith(u'X'))
        profile.write(QStringLiteral("AllowAnyFrequency"), QStringLiteral("0"));
    return s;
}

} // namespace zelmora::shell
