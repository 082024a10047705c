// The second look at a received image: what a radio always holds passes, each kind of damage is
// named.

#include "model/channel_numbering.h"
#include "model/image_map.h"
#include "model/image_plausibility.h"
#include "model/new_document.h"

#include <functional>
#include <gtest/gtest.h>

namespace zelmora {
namespace {

RadioDocument Factory() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// A programmed simplex channel on 146.520 MHz, and memory 7 with a separate transmit frequency.
RadioDocument WithChannels() {
    RadioDocument document = Factory();
    for (const int channel : {kHomeChannel, 5, kLastScanLimit}) {
        const auto record = *ChannelAt(document, channel);
        record.setProgrammed(true);
        record.setRxFrequency(14652000);
        record.setOffsetDirection(kOffsetSimplex);
    }
    const auto split = *ChannelAt(document, 7);
    split.setProgrammed(true);
    split.setRxFrequency(44600000);
    split.setOffsetDirection(kOffsetSeparateTx);
    PackBcd(ChannelRecord(document, 7)->subspan(rec::kShiftOrTx, 4), 44100000);
    return document;
}

std::span<std::uint8_t, kChannelRecordSize> Record(RadioDocument& d, int channel) {
    return *ChannelRecord(d, channel);
}

TEST(ImagePlausibility, WhatARadioHoldsPasses) {
    EXPECT_TRUE(ImplausibleParts(Factory()).empty()) << ImplausibleParts(Factory())[0];
    EXPECT_TRUE(ImplausibleParts(WithChannels()).empty()) << ImplausibleParts(WithChannels())[0];
}

struct Damage {
    const char* name;
    std::function<void(RadioDocument&)> apply;
    const char* named; // empty: the image still passes
};

TEST(ImagePlausibility, EachDamageIsNamed) {
    const Damage damages[] = {
        {"bank sizes short", [](RadioDocument& d) { d.image()[img::kBankSize + 3] -= 1; },
         "Bank sizes add up to 69, not 70."},
        {"bank sizes over, summing to 70 mod 256",
         [](RadioDocument& d) {
             d.image()[img::kBankSize] = 255;
             d.image()[img::kBankSize + 1] = 1;
         },
         "Bank sizes add up to 306, not 70."},
        {"last bank 7", [](RadioDocument& d) { d.image()[img::kLastBank] = 7; },
         "The last bank in use is 7, not 0 to 6."},
        {"last bank 0 is a radio's", [](RadioDocument& d) { d.image()[img::kLastBank] = 0; }, ""},
        {"high digit A in a receive frequency",
         [](RadioDocument& d) { Record(d, 5)[rec::kRxFrequency] = 0xA4; },
         "Channel 1-05: the receive frequency (A4 65 20 00) is not a decimal number."},
        {"low digit F in the Home channel",
         [](RadioDocument& d) { Record(d, kHomeChannel)[rec::kRxFrequency + 3] = 0x0F; },
         "Channel Home: the receive frequency (14 65 20 0F) is not a decimal number."},
        {"the last scan limit",
         [](RadioDocument& d) { Record(d, kLastScanLimit)[rec::kRxFrequency + 1] = 0x6B; },
         "Channel PS-5H: the receive frequency (14 6B 20 00) is not a decimal number."},
        {"separate transmit frequency",
         [](RadioDocument& d) { Record(d, 7)[rec::kShiftOrTx + 2] = 0xC0; },
         "Channel 1-07: the transmit frequency (44 10 C0 00) is not a decimal number."},
        {"a shift field is not a frequency",
         [](RadioDocument& d) { Record(d, 5)[rec::kShiftOrTx] = 0xFF; }, ""},
        {"a record not programmed is not looked at",
         [](RadioDocument& d) { Record(d, 9)[rec::kRxFrequency] = 0xFF; }, ""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        RadioDocument document = WithChannels();
        damage.apply(document);
        const auto found = ImplausibleParts(document);
        if (*damage.named == '\0') {
            EXPECT_TRUE(found.empty()) << found[0];
        } else {
            EXPECT_EQ(found, std::vector<std::string>{damage.named});
        }
    }
}

} // namespace
} // namespace zelmora
