#include "model/tone_tables.h"

#include <algorithm>

namespace zelmora {

int FindToneIndex(int tenthsOfHertz) {
    const auto found = std::find(CtcssToneTable.begin(), CtcssToneTable.end(), tenthsOfHertz);
    return found == CtcssToneTable.end() ? -1 : static_cast<int>(found - CtcssToneTable.begin());
}

} // namespace zelmora
