/*
 * Builds the stream for a sending and the short texts that messages quote.
 */
#include "tools/radio/clone_stream.h"

#include "model/clone_checksum.h"

#include <algorithm>
#include <cstdio>

namespace zelmora::standin {

CloneStream MakeCloneStream(const RadioDocument& document, bool wrongChecksum) {
    CloneStream stream{};
    const ConstCloneImage image = document.image();
    std::copy(image.begin(), image.end(), stream.begin());
    const std::uint8_t checksum = CloneChecksum(image);
    // Adding 1 wraps 0xFF to 0x00, so the wrong byte differs from the right one for every image.
    stream[kChecksumPosition] = wrongChecksum ? static_cast<std::uint8_t>(checksum + 1) : checksum;
    return stream;
}

std::string StreamProgressText(std::size_t bytes) {
    return "after " + std::to_string(bytes) + " of " + std::to_string(kStreamSize) + " bytes";
}

std::string HexByteText(std::uint8_t byte) {
    // "0x3F" and its terminator take five of these.
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
    return text;
}

} // namespace zelmora::standin
