// The channel change on its own: what the edit dialog shows on opening is what OK stores back,
// and a field the dialog disables for a kind of channel refuses a change.

#include "model/channel_edit.h"
#include "model/channel_numbering.h"
#include "model/channel_value_texts.h"
#include "model/document_diff.h"
#include "tests/model/test_documents.h"

#include <gtest/gtest.h>

namespace zelmora {
namespace {

// Checks channel edits against prepared documents: an edit with no field set must leave document
// and band memory as they were, and one that sets a field the dialog disables must be refused. The
// first two tests work on copies of one prepared document, so no case sees another's changes; the
// last two use channel 5 of a new document. TypeChannelEdit settles what the fields hold once
// typed, and ApplyChannelEdit stores an edit. The numbers here must also be in the list inside
// StoredByTheDialog, or the first test would meet records not prepared for it.
constexpr int kStoredChannels[] = {1,  2,  3,  4,  5,  6, 7,  8,  9,  10, 11,
                                   12, 13, 14, 70, 71, 0, -1, -2, -3, -4};

// Records as the edit dialog itself stores them, one of each offset, tone mode, step, power,
// paging mode and option, on memories, a scan limit, Home and the VFOs.
RadioDocument StoredByTheDialog() {
    RadioDocument document = testing::NewDocument();
    const BandMemory bands;
    const int channels[] = {1,  2,  3,  4,  5,  6, 7,  8,  9,  10, 11,
                            12, 13, 14, 70, 71, 0, -1, -2, -3, -4};
    for (const int channel : channels) {
        // r is a view onto the document's image, so its setters write into the document although r
        // is const. The dereference needs a channel that has a record, which holds from -4 to 80.
        const MemoryChannel r = *ChannelAt(document, channel);
        // Adding 8 keeps the operand positive down to the Sub VFO, as % would give a negative
        // remainder otherwise: -4 gives 4 % 4 = 0, channel 1 gives 9 % 4 = 1.
        const int kind = (channel + 8) % 4;
        // A VFO takes its own band; the other channels take all three in turn.
        const int band = channel == kVhfVfoChannel   ? 0
                         : channel == kUhfVfoChannel ? 1
                         : channel == k800VfoChannel ? 2
                                                     : (channel + 9) % 3;
        // Frequencies count units of 10 Hz. Channel 1 has band 10 % 3 = 1 and so 44025000 + 1250 =
        // 44026250, or 440.2625 MHz; channel 2 has band 2 and 85101250 + 5000 = 85106250.
        const std::int32_t rx = band == 1   ? 44025000 + channel * 1250
                                : band == 2 ? 85101250 + channel * 2500
                                            : 14652000 + channel * 500;
        r.setProgrammed(true);
        r.setRxFrequency(rx);
        r.setOffsetDirection(kind);
        // Simplex and separate transmit store the band's remembered shift.
        const std::int32_t shift = kind == kOffsetMinus || kind == kOffsetPlus
                                       ? 100000 + (channel + 8) * 500
                                       : bands.forFrequency(rx).shift;
        // One field serves both uses: the shift, or with separate transmit the whole transmit
        // frequency, here 1 MHz above receive.
        r.setShiftOrTx(kind == kOffsetSeparateTx ? rx + 100000 : shift);
        // Divided by 4 first, so the tone mode changes every fourth channel while the offset
        // changes on each one, and the two do not run in step.
        r.setToneMode((channel + 8) / 4 % 4);
        r.setToneIndex((channel + 8) * 3 % 39);
        r.setDcsIndex((channel + 8) * 7 % 104);
        r.setPagingMode((channel + 8) % 4);
        r.setPageCode({static_cast<std::uint8_t>((channel + 8) % 10), 0, 9});
        // On 800 MHz odd channels take 12.5 kHz and even ones step 5. A negative odd channel
        // counts as odd too, since -3 % 2 is -1, which is true.
        const int step = rx >= 80000000 ? (channel % 2 ? kTuneStep12_5kHz : 5) : (channel + 8) % 7;
        r.setTuneStep(step);
        r.setRxref(step == kTuneStep12_5kHz);
        r.setTxref(step == kTuneStep12_5kHz);
        r.setPower((channel + 9) % 4);
        r.setAm(channel % 2 == 0);
        r.setAlphaDisplay(channel % 3 == 1);
        r.setBaud9600Off(channel % 5 != 0);
        r.setPriority(channel == 6);
        const std::string tag = "CH" + std::to_string(channel + 8);
        r.setAlphaTag(tag);
        // Of the channels listed, 3 and 10 end up programmed but not in use, and 1, 5, 9 and 13
        // are skipped. Home and the VFOs are passed over here.
        if (channel > 0) {
            SetChannelInUse(document, channel, channel % 7 != 3);
            SetChannelSkipped(document, channel, channel <= kLastMemory && channel % 4 == 1);
        }
        if (const auto slot = ChannelSlot(channel)) {
            document.setChannelName(*slot, tag);
            document.setChannelComment(*slot, channel % 2 ? "net, Tue" : "");
        }
    }
    return document;
}

TEST(ChannelEdit, OkOnWhatTheDialogShowsStoresNothingForEveryKindOfChannel) {
    const RadioDocument stored = StoredByTheDialog();
    for (const int channel : kStoredChannels) {
        RadioDocument document = stored;
        BandMemory bands;
        const ChannelEditOutcome outcome = ApplyChannelEdit(document, channel, {}, bands, false);
        EXPECT_EQ(outcome.result, ChannelEditResult::Unchanged) << ChannelLabel(stored, channel);
        for (const ChannelEditMessage& shown : outcome.messages) {
            ADD_FAILURE() << ChannelLabel(stored, channel) << ": " << shown.message.text;
        }
        for (const std::string& line : DiffDocuments(stored, document)) {
            ADD_FAILURE() << line;
        }
        // The band memory is a second thing an edit could change, and the diff above covers only
        // the document.
        EXPECT_EQ(bands, BandMemory()) << ChannelLabel(stored, channel);
    }
}

TEST(ChannelEdit, AFieldTheDialogDisablesRefusesAChangeButNotTheValueItShows) {
    struct Case {
        int channel;
        ChannelEdit edit;
        std::optional<ChannelField> refused;
    };
    // Sets one field through a pointer to member and leaves the rest unset, so a refusal can only
    // come from that field.
    const auto with = [](auto member, auto value) {
        ChannelEdit edit;
        edit.*member = value;
        return edit;
    };
    const Case cases[] = {
        {kSubVfoChannel, with(&ChannelEdit::skip, true), ChannelField::Skip},
        {kSubVfoChannel, with(&ChannelEdit::skip, false), std::nullopt},
        {kHomeChannel, with(&ChannelEdit::mask, true), ChannelField::Mask},
        {71, with(&ChannelEdit::mask, true), std::nullopt},
        {71, with(&ChannelEdit::priority, true), ChannelField::Priority},
        {71, with(&ChannelEdit::skip, true), ChannelField::Skip},
        // A text field cannot be typed into at all, whatever the text.
        {71, with(&ChannelEdit::comment, std::string()), ChannelField::Comment},
        {kVhfVfoChannel, with(&ChannelEdit::comment, std::string()), ChannelField::Comment},
        {70, with(&ChannelEdit::comment, std::string("net")), std::nullopt},
    };
    const RadioDocument stored = StoredByTheDialog();
    for (const Case& c : cases) {
        const std::string label = ChannelLabel(stored, c.channel);
        RadioDocument document = stored;
        BandMemory bands;
        const TypedChannelEdit typed = TypeChannelEdit(document, c.channel, bands, c.edit);
        // Apply gets the edit as given, not typed.edit, so it has to refuse by itself and cannot
        // lean on the typing step.
        const ChannelEditOutcome outcome =
            ApplyChannelEdit(document, c.channel, c.edit, bands, false);
        if (!c.refused) {
            EXPECT_FALSE(typed.unavailable) << label;
            EXPECT_NE(outcome.result, ChannelEditResult::Refused) << label;
            continue;
        }
        // Fatal, because the next lines dereference unavailable; a failure here also ends the
        // cases still to come.
        ASSERT_TRUE(typed.unavailable) << label;
        EXPECT_EQ(typed.unavailable->field, *c.refused) << label;
        EXPECT_EQ(typed.unavailable->reason, "the field cannot be changed for " + label +
                                                 " (it is disabled in the edit "
                                                 "dialog)");
        EXPECT_EQ(outcome.result, ChannelEditResult::Refused) << label;
        EXPECT_TRUE(document == stored) << label;
    }
}

TEST(ChannelEdit, TheTransmitFieldTakesTextOnlyWithASeparateTransmitFrequency) {
    RadioDocument document = testing::NewDocument();
    const BandMemory bands;
    ChannelEdit edit;
    edit.rx = 14652000;
    edit.tx = 14700000;
    EXPECT_EQ(TypeChannelEdit(document, 5, bands, edit).unavailable->field, ChannelField::Tx);
    // The offset counts from the same edit: it need not be stored in the channel first.
    edit.offset = kOffsetSeparateTx;
    const TypedChannelEdit typed = TypeChannelEdit(document, 5, bands, edit);
    EXPECT_FALSE(typed.unavailable);
    EXPECT_EQ(typed.edit.tx, 14700000);
}

// zelmora-cli edit and the import click the offset before they type the receive frequency:
// a blank channel's 600 kHz becomes the UHF shift all the same once receive is UHF, unless a
// shift was given; a programmed channel keeps its own.
TEST(ChannelEdit, MinusOrPlusOnSeventyCentimetresTakesTheUhfShiftOnABlankChannel) {
    const struct {
        const char* name;
        bool programmed;
        std::int32_t rx;
        int offset;
        std::optional<std::int32_t> shift;
        // Expected shift in units of 10 Hz: 60000 is 600 kHz, 500000 is 5 MHz.
        std::int32_t stored;
    } cases[] = {
        {"UHF minus", false, 44210000, kOffsetMinus, {}, 500000},
        {"UHF plus", false, 44210000, kOffsetPlus, {}, 500000},
        {"UHF simplex", false, 44210000, kOffsetSimplex, {}, 60000}, // no repeater, no change
        {"VHF minus", false, 14694000, kOffsetMinus, {}, 60000},
        {"UHF, 600 kHz given", false, 44210000, kOffsetMinus, 60000, 60000},
        {"UHF, programmed", true, 44210000, kOffsetMinus, {}, 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument document = testing::NewDocument();
        // A stored VHF repeater with 600 kHz makes the channel non-blank; moving it to 442.1 MHz
        // must then keep 60000.
        if (c.programmed) {
            const MemoryChannel r = *ChannelAt(document, 5);
            r.setProgrammed(true);
            r.setRxFrequency(14600000);
            r.setOffsetDirection(kOffsetMinus);
            r.setShiftOrTx(60000);
            SetChannelInUse(document, 5, true);
        }
        BandMemory bands;
        ChannelEdit edit;
        edit.rx = c.rx;
        edit.offset = c.offset;
        edit.shift = c.shift;
        const TypedChannelEdit typed = TypeChannelEdit(document, 5, bands, edit);
        ASSERT_FALSE(typed.unavailable);
        ASSERT_EQ(ApplyChannelEdit(document, 5, typed.edit, bands, false).result,
                  ChannelEditResult::Changed);
        EXPECT_EQ(ChannelAt(document, 5)->shiftOrTx(), c.stored);
    }
}

} // namespace
} // namespace zelmora
