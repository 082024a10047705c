// What the radio commands do around the transfer itself.

#include "link/received_image.h"
#include "model/channel_numbering.h"
#include "model/memory_channel.h"
#include "model/new_document.h"

#include <gtest/gtest.h>

namespace zelmora::shell::test {
namespace {

TEST(ChannelNamesAfterARead, AllSeventyAlphaTagsWithTheirBlanks) {
    RadioDocument document;
    MakeNewDocument(document);
    for (int slot = 0; slot < 70; ++slot)
        document.setChannelName(slot, "old");
    auto record = ChannelRecord(document, 12);
    ASSERT_TRUE(record.has_value());
    const std::uint8_t codes[] = {10, 85, 36, 200, 36}; // A, two codes it cannot show, blanks
    std::copy(std::begin(codes), std::end(codes), record->begin() + rec::kAlphaTag);

    link::TakeChannelNamesFromAlphaTags(document);
    EXPECT_EQ(document.channelName(0), " CH 1");
    EXPECT_EQ(document.channelName(11), "A? ? ");
    EXPECT_EQ(document.channelName(69), " CH70");
}

} // namespace
} // namespace zelmora::shell::test
