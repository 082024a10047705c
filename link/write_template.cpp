#include "link/write_template.h"

namespace zelmora::link {

void ApplyTemplate(CloneImage destination, ConstCloneImage templateImage) {
    destination[0] = templateImage[0];
    destination[1] = templateImage[1];
    destination[776] = templateImage[776];
    destination[777] = templateImage[777];
}

} // namespace zelmora::link
