// The paging options dialog on its headless form: the lists and boxes it opens with, what OK
// stores into its own bits, and the command's change rule.
#include "model/image_map.h"
#include "model/paging_options.h"
#include "paging/paging_options_form.h"
#include "scripted_dialog.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::paging {
namespace {

using namespace paging_options_id;
using namespace testing;

// Builds the list that form.items() is compared with, so both order and length count. The texts
// are read as Latin-1, so they should stay within that set.
QStringList Items(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) {
        list << QString::fromLatin1(t);
    }
    return list;
}

// The order matters because the position in a list is the value that gets stored: choosing entry 3
// of the ring types writes 3 into its two bits.
TEST(PagingOptionsDialog, ListsHoldTheValueTextsInOrder) {
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    DoPagingOptions(documents, dialog.runner([](forms::Form& form) {
        EXPECT_EQ(form.items(kRings), Items({"Off", "1 Ring", "3 Rings", "5 Rings"}));
        EXPECT_EQ(form.items(kRingType), Items({"Type 1", "Type 2", "Type 3", "Type 4"}));
        EXPECT_EQ(form.items(kDtmfTxDelay), Items({"250 ms", "450 ms", "750 ms", "1 sec"}));
        // The stored field has two bits and could hold 3, but the list ends at 2. The tests below
        // show how a stored 3 is handled.
        EXPECT_EQ(form.items(kAnswerBack), Items({"Off", "Answer", "Forward"}));
        EXPECT_EQ(form.items(kArts), Items({"Off", "TX/RX", "TX Only", "RX Only"}));
        // Eight characters fill image bytes 22 to 29, which leaves byte 30 for the end mark.
        EXPECT_EQ(form.textLimit(kCwId), 8);
    }));
}

TEST(PagingOptionsDialog, OpensOnTheStoredSettings) {
    Documents documents = NewDocuments();
    auto image = documents.currentDocument.image();
    // 0x39 is 00 11 10 01 in binary. From the right, two bits each: rings 1, ring type 2, answer
    // back 3.
    image[754] = 0x39; // rings 1, ring type 2, answer back 3
    // The delay sits in the top two bits: 2 shifted left by six is 0x80.
    image[750] = 0x80; // DTMF delay 2
    image[751] = 0x02; // ARTS 2
    // Bit 5 is CW ID active and bit 1 is invert decode. Bit 0, invert encode, is left clear so
    // that the two invert boxes can be told apart.
    image[752] = 0x22; // CW ID active, invert decode
    StoreCwIdText(image, "DL1ABC");
    ScriptedDialog dialog;
    DoPagingOptions(documents, dialog.runner([](forms::Form& form) {
        EXPECT_EQ(form.selection(kRings), 1);
        EXPECT_EQ(form.selection(kRingType), 2);
        EXPECT_EQ(form.selection(kAnswerBack), 0); // 3 is not a choice
        EXPECT_EQ(form.selection(kDtmfTxDelay), 2);
        EXPECT_EQ(form.selection(kArts), 2);
        EXPECT_EQ(form.text(kCwId), QStringLiteral("DL1ABC"));
        EXPECT_TRUE(form.isChecked(kCwIdActive));
        EXPECT_FALSE(form.isChecked(kInvertDcsEncode));
        EXPECT_TRUE(form.isChecked(kInvertDcsDecode));
    }));
}

// Each case works one control and expects one byte to change. With foreign bits set and paging
// bits clear, both a lost foreign bit and a stray paging bit become visible.
TEST(PagingOptionsDialog, OkStoresEachControlIntoItsOwnBits) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*act)(forms::Form&);
        std::size_t byte;
        std::uint8_t after;
    };
    // Each value is the byte's start value with the new bits added. Ring type 3 goes into bits 2
    // and 3: 0xC0 + 0x0C = 0xCC. Answer back 2 goes into bits 4 and 5: 0xC0 + 0x20 = 0xE0. Delay 3
    // fills the top two bits: 0x3F + 0xC0 = 0xFF.
    const Case cases[] = {
        {"ring type", [](forms::Form& f) { f.userChoose(kRingType, 3); }, 754, 0xCC},
        {"rings", [](forms::Form& f) { f.userChoose(kRings, 3); }, 754, 0xC3},
        {"answer back", [](forms::Form& f) { f.userChoose(kAnswerBack, 2); }, 754, 0xE0},
        {"DTMF delay", [](forms::Form& f) { f.userChoose(kDtmfTxDelay, 3); }, 750, 0xFF},
        {"ARTS", [](forms::Form& f) { f.userChoose(kArts, 3); }, 751, 0xFF},
        {"CW ID active", [](forms::Form& f) { f.userClick(kCwIdActive); }, 752, 0xFC},
        {"invert encode", [](forms::Form& f) { f.userClick(kInvertDcsEncode); }, 752, 0xDD},
        {"invert decode", [](forms::Form& f) { f.userClick(kInvertDcsDecode); }, 752, 0xDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Documents documents = NewDocuments();
        auto image = documents.currentDocument.image();
        // Every bit that other settings own is set; every paging bit is clear.
        image[750] = 0x3F;
        image[751] = 0xFC;
        // 0xDC is 1101 1100: the clear bits 5, 1 and 0 are CW ID active, invert decode and invert
        // encode.
        image[752] = 0xDC;
        // No case expects a change in this byte; it is filled so that a write running over from
        // its neighbours would show.
        image[753] = 0xFF;
        image[754] = 0xC0;
        // Must follow the byte setup above, since the loop below takes its expected values from
        // this copy.
        const RadioDocument before = documents.currentDocument;
        ScriptedDialog dialog;
        EXPECT_TRUE(DoPagingOptions(documents, dialog.runner([&](forms::Form& form) {
            c.act(form);
            form.userClick(forms::kIdOk);
        })));
        EXPECT_TRUE(documents.state.Modified);
        for (std::size_t i = 0; i < kDocumentSize; ++i) {
            // c.byte counts from the start of the image, so doc::kImage is added to find it in the
            // document.
            const std::uint8_t expected = i == doc::kImage + c.byte ? c.after : before.bytes()[i];
            EXPECT_EQ(documents.currentDocument.bytes()[i], expected) << "document byte " << i;
        }
    }
}

// The form opens with "Off" for a stored 3, and OK writes what the form holds. So OK without any
// edit counts as a change here: 0x30, a 3 in bits 4 and 5, becomes 0x00.
TEST(PagingOptionsDialog, AnswerBackThreeIsStoredAsOff) {
    Documents documents = NewDocuments();
    documents.currentDocument.image()[754] = 0x30;
    ScriptedDialog dialog;
    EXPECT_TRUE(DoPagingOptions(
        documents, dialog.runner([](forms::Form& form) { form.userClick(forms::kIdOk); })));
    EXPECT_EQ(documents.currentDocument.image()[754], 0x00);
}

// Characters the set lacks are not refused but replaced by a blank. The text is read back from the
// image, so the check goes through both conversions.
TEST(PagingOptionsDialog, CwIdAsTyped) {
    struct Case {
        const char* typed;
        const char* shownAgain;
    };
    const Case cases[] = {
        {"dl1abc", "dl1abc"},     // the set holds the small letters
        {"AB,CD", "AB CD"},       // a comma is not in it: a blank
        {"ABCDEFGH", "ABCDEFGH"}, // fills bytes 22 to 29, the end mark in 30
        {"\xC5\x81Z", " Z"},      // a letter outside ASCII (U+0141): a blank
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Documents documents = NewDocuments();
        ScriptedDialog dialog;
        DoPagingOptions(documents, dialog.runner([&](forms::Form& form) {
            form.userType(kCwId, Q(c.typed));
            form.userClick(forms::kIdOk);
        }));
        EXPECT_EQ(CwIdText(documents.currentDocument.image()), c.shownAgain);
    }
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    DoPagingOptions(documents, dialog.runner([](forms::Form& form) {
        form.userType(kCwId, Q("ABCDEFGH"));
        form.userClick(forms::kIdOk);
    }));
    // The eight codes take bytes 22 to 29, so a full-length text must still be followed by its end
    // mark.
    EXPECT_EQ(documents.currentDocument.image()[30], 0xFF);
}

// Both buttons must leave the document equal and unmarked: OK because the stored values match the
// form, Cancel because the choice made is dropped.
TEST(PagingOptionsDialog, OkWithoutChangesOrCancelLeavesTheDocument) {
    for (const int button : {forms::kIdOk, forms::kIdCancel}) {
        Documents documents = NewDocuments();
        const RadioDocument before = documents.currentDocument;
        ScriptedDialog dialog;
        EXPECT_FALSE(DoPagingOptions(documents, dialog.runner([button](forms::Form& form) {
            if (button == forms::kIdCancel) {
                form.userChoose(kRings, 2);
            }
            form.userClick(button);
        })));
        EXPECT_FALSE(documents.state.Modified);
        EXPECT_EQ(documents.currentDocument, before);
    }
}

// The CW ID shows the small z and codes past the set as "?"; OK must not turn a text it was
// not asked to change into the code of "?".
TEST(PagingOptionsDialog, ACwIdLeftAsShownKeepsItsStoredCodes) {
    using Codes = std::vector<std::uint8_t>; // bytes 22 on
    struct Case {
        const char* name;
        Codes stored;
        const char* typed; // nothing: the field is left alone
        Codes expected;
    };
    // Codes 10, 11 and 49 are "A", "B" and "?", and 0xFF ends the text. Code 85 is shown as "?",
    // so "A?" typed again equals the shown text and 85 stays. "A?B" differs, so the whole text is
    // encoded anew and 85 turns into 49.
    const Case cases[] = {
        {"a small z, left alone", {10, 85, 0xFF}, nullptr, {10, 85, 0xFF}},
        {"a code past the set, left alone", {10, 0xA0, 0xFF}, nullptr, {10, 0xA0, 0xFF}},
        {"typed again as shown", {10, 85, 0xFF}, "A?", {10, 85, 0xFF}},
        {"changed", {10, 85, 0xFF}, "A?B", {10, 49, 11, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Documents documents = NewDocuments();
        std::copy(c.stored.begin(), c.stored.end(),
                  documents.currentDocument.image().begin() + img::kCwIdText);
        const RadioDocument before = documents.currentDocument;
        ScriptedDialog dialog;
        const bool changed = DoPagingOptions(documents, dialog.runner([&](forms::Form& form) {
            // The stored texts differ in their second code but look the same on the form, so the
            // shown text alone cannot tell what was stored.
            EXPECT_EQ(form.text(kCwId), QStringLiteral("A?"));
            if (c.typed != nullptr) {
                form.userType(kCwId, Q(c.typed));
            }
            form.userClick(forms::kIdOk);
        }));
        EXPECT_EQ(changed, c.stored != c.expected);
        EXPECT_EQ(documents.state.Modified, changed);
        const auto image = documents.currentDocument.image();
        // The length comes from the expected codes, not the stored ones: in the last case the text
        // grows from three bytes to four.
        EXPECT_EQ(Codes(image.begin() + img::kCwIdText,
                        image.begin() + img::kCwIdText + static_cast<long>(c.expected.size())),
                  c.expected);
        if (!changed) {
            EXPECT_EQ(documents.currentDocument, before);
        }
    }
}

TEST(PagingOptionsDialog, HelpKeepsTheDialogOpen) {
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    DoPagingOptions(documents,
                    dialog.runner([](forms::Form& form) { form.userClick(forms::kIdHelp); }));
    EXPECT_EQ(dialog.host.contexts, std::vector<int>{109});
    EXPECT_TRUE(dialog.stillOpenAfterScript);
}

} // namespace
} // namespace zelmora::paging
