/*
 * Walks the memory channels in order and overwrites each slot's name with its alpha tag, skipping
 * channels without a slot.
 */
#include "link/received_image.h"

#include "model/channel_numbering.h"

namespace zelmora::link {

void TakeChannelNamesFromAlphaTags(RadioDocument& document) {
    for (int channel = kFirstMemory; channel <= kLastMemory; ++channel) {
        if (const auto slot = ChannelSlot(channel)) {
            document.setChannelName(*slot, GetAlphaTag(document, channel));
        }
    }
}

} // namespace zelmora::link
