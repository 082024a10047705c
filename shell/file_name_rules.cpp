/*
 * Compares two paths purely as text, so separators, trailing slashes and links must already agree.
 */
#include "shell/file_name_rules.h"

namespace zelmora::shell {

bool SameDirectoryName(const QString& a, const QString& b, bool caseInsensitive) {
    return a.compare(b, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

} // namespace zelmora::shell
