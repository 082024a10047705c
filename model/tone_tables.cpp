/*
 * Finds the table index of a tone or DCS code, with -1 for a value not in the table.
 */
#include "model/tone_tables.h"

#include <algorithm>

namespace zelmora {

int FindToneIndex(int tenthsOfHertz) {
    const auto found = std::find(CtcssToneTable.begin(), CtcssToneTable.end(), tenthsOfHertz);
    return found == CtcssToneTable.end() ? -1 : static_cast<int>(found - CtcssToneTable.begin());
}

int FindDcsIndex(int code) {
    static_assert(std::is_sorted(DcsCodeTable.begin(), DcsCodeTable.end()));
    const auto found = std::lower_bound(DcsCodeTable.begin(), DcsCodeTable.end(), code);
    // The search stops at the first code not below the wanted one: 24 lands on 25 and gives -1.
    return found == DcsCodeTable.end() || *found != code
               ? -1
               : static_cast<int>(found - DcsCodeTable.begin());
}

} // namespace zelmora
