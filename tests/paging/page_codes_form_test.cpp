// The DTMF page codes dialog on its headless form: what it shows, which codes OK refuses and in
// what order, and that it stores only the digits and the decode bit.
#include "model/image_map.h"
#include "model/page_codes.h"
#include "paging/page_codes_form.h"
#include "scripted_dialog.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::paging {
namespace {

using namespace page_codes_id;
using namespace testing;

// The seven code fields in the order OK checks them.
constexpr int kFieldsInOrder[] = {kPersonalId, 201, 202, 203, 204, 205, 206};

// The script types nothing and clicks nothing, so what it reads is what the form shows on opening.
// One memory out of seven differs from the rest, which means a field wired to the wrong slot shows
// up as a wrong text or a wrong tick.
TEST(PageCodesDialog, OpensOnTheStoredCodes) {
    Documents documents = NewDocuments();
    auto image = documents.currentDocument.image();
    // Seven codes of four bytes each, one flag byte and three digits, make the 28 bytes cleared
    // here, starting with the personal ID.
    for (std::size_t i = 0; i < 28; ++i) {
        image[img::kPersonalId + i] = 0; // zeros everywhere: 000 and no Decode box
    }
    // Slot 5 belongs to field 205 and to the box kFirstDecode + 4. This has to come after the
    // clearing loop, which would wipe it.
    StorePageCode(image, 5, {1, 2, 3}, true);
    ScriptedDialog dialog;
    DoPageCodes(documents, dialog.runner([](forms::Form& form) {
        for (const int id : kFieldsInOrder) {
            EXPECT_EQ(form.text(id).toStdString(), id == 205 ? "123" : "000") << id;
        }
        EXPECT_FALSE(form.isChecked(kPersonalIdDecode));
        for (int k = 1; k <= 6; ++k) {
            // The boxes are numbered from zero and the memories from one, hence k - 1: memory 5 is
            // box kFirstDecode + 4.
            EXPECT_EQ(form.isChecked(kFirstDecode + k - 1), k == 5) << k;
        }
    }));
}

// Each case leaves one bad code in c.field and, where possible, a second one in the field checked
// last. The dialog must stop at the first, show one message and store nothing.
TEST(PageCodesDialog, OkRefusesTheFirstCodeThatIsNotThreeDigits) {
    struct Case {
        const char* typed;
        int field; // where it is typed; a later field gets a bad code too
    };
    // Blanks count as characters and are not trimmed: "1 3", " 12" and "12 " all have three
    // characters and are still refused, as is "12A". So neither the length alone nor the value
    // after trimming decides.
    const Case cases[] = {
        {"12", kPersonalId}, {"1234", 201}, {"1 3", 202}, {" 12", 203},
        {"12 ", 204},        {"12A", 205},  {"", 206},    {"   ", 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "' in " + std::to_string(c.field));
        Documents documents = NewDocuments();
        // A copy by value, taken before the dialog runs, so the comparison below covers the whole
        // document and not just the code fields.
        const RadioDocument before = documents.currentDocument;
        ScriptedDialog dialog;
        const bool changed = DoPageCodes(documents, dialog.runner([&](forms::Form& form) {
            form.userType(c.field, Q(c.typed));
            // Field 206 comes last in the checking order, so a bad code there must never win the
            // focus over an earlier field. When 206 is itself the field under test this is
            // skipped, because "x" would replace the empty text being tried.
            if (c.field != 206) {
                form.userType(206, Q("x"));
            }
            form.userClick(forms::kIdOk);
            EXPECT_TRUE(form.isOpen());
            // With "12" in the personal ID and "x" in 206, the focus must land on the personal ID.
            EXPECT_EQ(form.focusedControl(), c.field);
        }));
        EXPECT_FALSE(changed);
        EXPECT_EQ(documents.currentDocument, before);
        // One message, although two fields may be bad: checking ends at the first refusal. ASSERT
        // is needed because the next line reads element 0, which an empty list does not have.
        ASSERT_EQ(dialog.messages.shown().size(), 1u);
        const Message& shown = dialog.messages.shown()[0].message;
        EXPECT_EQ(shown.text, "Code Memory must be three digits");
        EXPECT_EQ(shown.caption, "Input Error");
        EXPECT_EQ(shown.icon, MessageIcon::Stop);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    }
}

// A refused OK must leave the form usable: the first click fails on "12" in field 204, and the
// second stores everything, including what was entered before the refusal.
TEST(PageCodesDialog, OkAfterACorrectionStoresAllSeven) {
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    EXPECT_TRUE(DoPageCodes(documents, dialog.runner([](forms::Form& form) {
        form.userType(kPersonalId, Q("987"));
        // The click toggles the box, so the check for a set decode bit below relies on a new
        // document having it clear.
        form.userClick(kPersonalIdDecode);
        form.userType(204, Q("12"));
        form.userClick(forms::kIdOk);
        form.userType(204, Q("120"));
        // The personal ID and its tick are not entered again, so they must have survived the
        // refusal to be stored here.
        form.userClick(forms::kIdOk);
    })));
    EXPECT_TRUE(documents.state.Modified);
    const auto image = documents.currentDocument.image();
    EXPECT_EQ(PageCodeText(image, kPersonalIdSlot), "987");
    EXPECT_TRUE(PageCodeDecodes(image, kPersonalIdSlot));
    EXPECT_EQ(PageCodeText(image, 4), "120");
}

// The whole document is compared byte by byte, so a write to a neighbouring flag, digit or other
// setting fails as well as a wrong bit in the right byte.
TEST(PageCodesDialog, TickingOneDecodeBoxChangesOneBit) {
    Documents documents = NewDocuments();
    documents.currentDocument.image()[506] = 0xA4; // memory 3's other flag bits are kept
    // Taken after the flag byte is set, so that 0xA4 is part of the baseline and not counted as a
    // change made by the dialog.
    const RadioDocument before = documents.currentDocument;
    ScriptedDialog dialog;
    EXPECT_TRUE(DoPageCodes(documents, dialog.runner([](forms::Form& form) {
        form.userClick(kFirstDecode + 2);
        form.userClick(forms::kIdOk);
    })));
    EXPECT_TRUE(documents.state.Modified);
    for (std::size_t i = 0; i < kDocumentSize; ++i) {
        // Image offsets start at doc::kImage within the document. At byte 506 the decode bit
        // flips, 0xA4 to 0xA5; elsewhere the old value must stand.
        const std::uint8_t expected =
            i == doc::kImage + 506 ? before.bytes()[i] ^ 0x01 : before.bytes()[i];
        EXPECT_EQ(documents.currentDocument.bytes()[i], expected) << "document byte " << i;
    }
}

// OK on an untouched form must report no change, just as Cancel does after an edit. Otherwise
// opening and confirming the dialog would mark the document as modified.
TEST(PageCodesDialog, OkWithoutChangesOrCancelLeavesTheDocument) {
    for (const int button : {forms::kIdOk, forms::kIdCancel}) {
        Documents documents = NewDocuments();
        const RadioDocument before = documents.currentDocument;
        ScriptedDialog dialog;
        EXPECT_FALSE(DoPageCodes(documents, dialog.runner([button](forms::Form& form) {
            if (button == forms::kIdCancel) {
                form.userClick(kFirstDecode); // changed, then dropped
            }
            form.userClick(button);
        })));
        EXPECT_FALSE(dialog.stillOpenAfterScript);
        EXPECT_FALSE(documents.state.Modified);
        EXPECT_EQ(documents.currentDocument, before);
    }
}

// A code shows each digit byte as "0" plus its low four bits; OK must not rewrite digits it was
// not asked to change, and a digit of 10 to 15 (":" to "?") left as shown is not refused.
TEST(PageCodesDialog, ACodeLeftAsShownKeepsItsStoredDigits) {
    using Bytes = std::vector<std::uint8_t>; // code memory 2: flags and three digits
    struct Case {
        const char* name;
        Bytes stored;
        const char* typed; // nothing: the field is left alone
        bool tickDecode;
        Bytes expected;
    };
    // "234" is the shown form of 0x12, 0x03, 0x04, so typing it again counts as no change and the
    // high bit stays. "235" differs from the shown text, so all three digits are written anew:
    // 0x12 becomes 0x02 although its digit was not altered. Ticking Decode changes the flag byte
    // from 0x00 to 0x01 and leaves the digits as they were.
    const Case cases[] = {
        {"a digit byte with a high bit",
         {0x00, 0x12, 0x03, 0x04},
         nullptr,
         false,
         {0x00, 0x12, 0x03, 0x04}},
        {"digits 10 and 15, shown ':' and '?'",
         {0x00, 0x0A, 0x0F, 0x01},
         nullptr,
         false,
         {0x00, 0x0A, 0x0F, 0x01}},
        {"left as shown, Decode ticked",
         {0x00, 0x0A, 0x12, 0x01},
         nullptr,
         true,
         {0x01, 0x0A, 0x12, 0x01}},
        {"typed again as shown", {0x00, 0x12, 0x03, 0x04}, "234", false, {0x00, 0x12, 0x03, 0x04}},
        {"changed", {0x00, 0x12, 0x03, 0x04}, "235", false, {0x00, 0x02, 0x03, 0x05}},
    };
    // One entry past memory 1 is memory 2, which matches field 202 and box kFirstDecode + 1 used
    // in the script.
    const std::size_t at = img::kPageCodeMemory + img::kPageCodeEntrySize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Documents documents = NewDocuments();
        std::copy(c.stored.begin(), c.stored.end(), documents.currentDocument.image().begin() + at);
        const RadioDocument before = documents.currentDocument;
        ScriptedDialog dialog;
        const bool changed = DoPageCodes(documents, dialog.runner([&](forms::Form& form) {
            // A null pointer means the field is not touched. An empty string would be different:
            // it would clear the field, and OK would refuse it.
            if (c.typed != nullptr) {
                form.userType(202, Q(c.typed));
            }
            if (c.tickDecode) {
                form.userClick(kFirstDecode + 1);
            }
            form.userClick(forms::kIdOk);
            EXPECT_FALSE(form.isOpen());
        }));
        EXPECT_TRUE(dialog.messages.shown().empty());
        // The expected result follows from the table: bytes that end up equal to the stored ones
        // mean false, even when the user typed something.
        EXPECT_EQ(changed, c.stored != c.expected);
        EXPECT_EQ(documents.state.Modified, changed);
        const auto image = documents.currentDocument.image();
        EXPECT_EQ(Bytes(image.begin() + static_cast<long>(at),
                        image.begin() + static_cast<long>(at + c.stored.size())),
                  c.expected);
        // For an unchanged case the rest of the document is compared too; the check above covers
        // the four bytes of memory 2.
        if (!changed) {
            EXPECT_EQ(documents.currentDocument, before);
        }
    }
}

TEST(PageCodesDialog, HelpKeepsTheDialogOpen) {
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    DoPageCodes(documents,
                dialog.runner([](forms::Form& form) { form.userClick(forms::kIdHelp); }));
    // Comparing with a whole vector also proves that help was asked for exactly once.
    EXPECT_EQ(dialog.host.contexts, std::vector<int>{105});
    EXPECT_TRUE(dialog.stillOpenAfterScript);
}

} // namespace
} // namespace zelmora::paging
