#include "tools/radio/clone_stream.h"

#include "model/clone_checksum.h"

#include <algorithm>

namespace zelmora::radio {

CloneStream MakeCloneStream(const RadioDocument& document, bool wrongChecksum) {
    CloneStream stream{};
    const ConstCloneImage image = document.image();
    std::copy(image.begin(), image.end(), stream.begin());
    const std::uint8_t checksum = CloneChecksum(image);
    stream[kChecksumPosition] = wrongChecksum ? static_cast<std::uint8_t>(checksum + 1) : checksum;
    return stream;
}

} // namespace zelmora::radio
