// The autodial dialog on its headless form: what it shows, the star and hash display, what OK
// refuses and stores, and the command's change rule.
#include "model/autodial.h"
#include "model/image_map.h"
#include "paging/autodial_form.h"
#include "scripted_dialog.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::paging {
namespace {

using namespace autodial_id;
using namespace testing;

// Runs the autodial command with a script in the user's place, then checks the form, the messages
// and the document image. A test prepares the document and the RunState, and DoAutodial opens the
// form and hands it to the lambda given to dialog.runner, which types and clicks. What OK stored
// can only be judged after DoAutodial returns; a script that ends without a successful OK leaves
// the document as it was. Number and Name turn an entry from 1 to 10 into the id of its control,
// as the ids of each kind run on from the first.
int Number(int entry) {
    return kFirstNumber + entry - 1;
}
int Name(int entry) {
    return kFirstName + entry - 1;
}

std::string Shown(const forms::Form& form, int id) {
    return form.text(id).toStdString();
}

TEST(AutodialDialog, OpensOnTheStoredEntriesAndTheRunsDisplay) {
    // The stored entries are the same in both rounds; only the display differs. Digits 14 and 15
    // appear as "*" and "#" with it on and as "E" and "F" with it off, so the stored "EF" of entry
    // 10 reads "*#" in the first round.
    for (const bool starAndHash : {true, false}) {
        SCOPED_TRACE(starAndHash ? "display on" : "display off");
        Documents documents = NewDocuments();
        StoreAutodialEntry(documents.currentDocument.image(), 1, "HOME", "123*#-A");
        StoreAutodialEntry(documents.currentDocument.image(), 10, "LAST", "EF");
        RunState run;
        run.autodialStarAndHash = starAndHash;
        ScriptedDialog dialog;
        DoAutodial(documents, run, dialog.runner([&](forms::Form& form) {
            EXPECT_EQ(Shown(form, Name(1)), "HOME");
            EXPECT_EQ(Shown(form, Number(1)), starAndHash ? "123*#-A" : "123EF-A");
            EXPECT_EQ(Shown(form, Name(10)), "LAST");
            EXPECT_EQ(Shown(form, Number(10)), starAndHash ? "*#" : "EF");
            EXPECT_EQ(form.isChecked(kStarAndHash), starAndHash);
        }));
    }
    EXPECT_TRUE(RunState{}.autodialStarAndHash); // a new run starts with the display on
}

// The display starts on, so the three clicks turn it off, on and off again. "1E2F" therefore reads
// "1E2F", "1*2#" and "1E2F" in turn.
TEST(AutodialDialog, StarAndHashBoxConvertsEveryNumberAndIsKeptForTheRun) {
    Documents documents = NewDocuments();
    for (int entry = 1; entry <= kAutodialEntries; ++entry) {
        StoreAutodialEntry(documents.currentDocument.image(), entry, "", "1E2F");
    }
    const RadioDocument before = documents.currentDocument;
    RunState run;
    ScriptedDialog dialog;
    DoAutodial(documents, run, dialog.runner([&](forms::Form& form) {
        // The X is no valid digit. The box converts only the star and hash characters of the text
        // in the field and leaves judging the number to OK, so "9*9#X" becomes "9E9FX".
        form.userType(Number(3), Q("9*9#X")); // typed, not yet stored; other text stays
        ASSERT_TRUE(form.userClick(kStarAndHash));
        for (int entry = 1; entry <= kAutodialEntries; ++entry) {
            if (entry != 3) {
                EXPECT_EQ(Shown(form, Number(entry)), "1E2F") << "entry " << entry;
            }
        }
        EXPECT_EQ(Shown(form, Number(3)), "9E9FX");
        ASSERT_TRUE(form.userClick(kStarAndHash));
        EXPECT_EQ(Shown(form, Number(10)), "1*2#");
        ASSERT_TRUE(form.userClick(kStarAndHash));
    }));
    // The script never presses OK, so the document keeps its numbers, while the box's state is
    // stored in the run all the same.
    EXPECT_EQ(documents.currentDocument, before); // cancelled
    EXPECT_FALSE(documents.state.Modified);
    EXPECT_FALSE(run.autodialStarAndHash); // the box's last state stays for the next opening
}

TEST(AutodialDialog, OkStopsAtTheFirstRefusedNumber) {
    struct Case {
        const char* name;
        int entry;
        std::string typed;
        const char* message;
    };
    // The length is judged before the characters: 28 blanks and "12" make 30 characters and give
    // the message about too many digits, although a blank inside a short number is an invalid
    // digit. U+0141 has 41 hex as its low byte, the code of "A", so cutting the character down to
    // one byte would let it pass as a digit.
    const Case cases[] = {
        {"25 digits in entry 4", 4, std::string(25, '1'),
         "Too many digits in phone number\nPlease limit to 24 digits"},
        {"30 characters typed, all read", 2, std::string(30, '1'),
         "Too many digits in phone number\nPlease limit to 24 digits"},
        {"digits after 28 blanks are read, not dropped", 6, std::string(28, ' ') + "12",
         "Too many digits in phone number\nPlease limit to 24 digits"},
        {"a blank inside a number of the tenth entry", 10, "12 34",
         "Invalid digit in number\nPlease use 0-9, A-F, #, *, or -"},
        {"a letter after F", 1, "55G", "Invalid digit in number\nPlease use 0-9, A-F, #, *, or -"},
        {"a letter outside ASCII", 5, "1\xC5\x81", // L with stroke, U+0141
         "Invalid digit in number\nPlease use 0-9, A-F, #, *, or -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Documents documents = NewDocuments();
        const RadioDocument before = documents.currentDocument;
        RunState run;
        ScriptedDialog dialog;
        const bool changed = DoAutodial(documents, run, dialog.runner([&](forms::Form& form) {
            for (int entry = 1; entry <= kAutodialEntries; ++entry) {
                // Every number gets a valid digit first, so the only faults are the ones typed
                // below.
                form.userType(Number(entry), Q("0"));
            }
            form.userType(Number(c.entry), QString::fromStdString(c.typed));
            // Skipped when the tenth entry is the case itself, as the "Z" would overwrite the
            // number under test.
            if (c.entry < kAutodialEntries) {
                form.userType(Number(kAutodialEntries), Q("Z")); // a later fault waits
            }
            // Moves the focus to OK first, so finding it on the refused number shows that the
            // dialog put it there.
            form.userFocus(forms::kIdOk);
            form.userClick(forms::kIdOk);
            EXPECT_TRUE(form.isOpen());
            EXPECT_EQ(form.focusedControl(), Number(c.entry));
        }));
        EXPECT_FALSE(changed);
        EXPECT_EQ(documents.currentDocument, before);
        // Exactly one message, although entry 10 may hold a "Z" as well: checking ends at the
        // first refused number.
        ASSERT_EQ(dialog.messages.shown().size(), 1u);
        const Message& shown = dialog.messages.shown()[0].message;
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.caption, "Input Error");
        EXPECT_EQ(shown.icon, MessageIcon::Stop);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    }
}

TEST(AutodialDialog, OkStoresEveryEntryAndMarksTheDocument) {
    Documents documents = NewDocuments();
    RunState run;
    // With the display off, "*" and "#" are still accepted as typed and stored as 14 and 15, which
    // is why "*12#" reads back as "E12F" below.
    run.autodialStarAndHash = false;
    ScriptedDialog dialog;
    const bool changed = DoAutodial(documents, run, dialog.runner([](forms::Form& form) {
        form.userType(Name(1), Q("HOMEBASE"));
        form.userType(Number(1), Q("*12#"));
        form.userType(Name(10), Q("  "));
        form.userType(Number(10), Q("   "));
        form.userType(Number(7), Q("abc")); // the field turns letters to capitals as typed
        form.userClick(forms::kIdOk);
    }));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(documents.state.Modified);
    const auto image = documents.currentDocument.image();
    // The field takes all 8 letters of "HOMEBASE", but an entry stores 5, so the rest is dropped
    // without a message.
    EXPECT_EQ(AutodialName(image, 1), "HOMEB");
    EXPECT_EQ(AutodialNumber(image, 1, false), "E12F");
    EXPECT_EQ(AutodialNumber(image, 1, true), "*12#");
    EXPECT_EQ(AutodialNumber(image, 7, false), "ABC");
    // Entries lie one after another from kAutodial, so the tenth starts 9 entry sizes further on.
    const auto tenth = img::kAutodial + 9 * img::kAutodialEntrySize;
    // A number of blanks is stored as an empty one: the end code FF comes first and the bytes
    // after it are 0. A blank name becomes five times 36, the code of the blank.
    EXPECT_EQ(image[tenth], 0xFF);
    for (std::size_t i = 1; i < img::kAutodialDigitsSize; ++i) {
        EXPECT_EQ(image[tenth + i], 0) << i;
    }
    for (std::size_t i = 0; i < img::kAutodialNameSize; ++i) {
        EXPECT_EQ(image[tenth + img::kAutodialName + i], 36) << i;
    }
}

TEST(AutodialDialog, OkWithoutChangesLeavesTheDocumentUnmodified) {
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    RunState run;
    EXPECT_FALSE(DoAutodial(documents, run, dialog.runner([](forms::Form& form) {
        // The box changes how numbers are shown, not what is stored, so OK must still report no
        // change.
        form.userClick(kStarAndHash);
        form.userClick(forms::kIdOk);
    })));
    EXPECT_FALSE(dialog.stillOpenAfterScript);
    EXPECT_FALSE(documents.state.Modified);
}

// A name shows the small z and codes past the set as "?"; OK must not turn a name it was not
// asked to change into the code of "?", whatever the star and hash box does meanwhile.
TEST(AutodialDialog, ANameLeftAsShownKeepsItsStoredCodes) {
    using Codes = std::vector<std::uint8_t>; // the entry's 5 name codes
    struct Case {
        const char* name;
        Codes stored;
        const char* typed; // nothing: the field is left alone
        Codes expected;
    };
    // 85 and A0 are both shown as "?", whose own code is 49. Typing "A?" again equals what was
    // shown, so 85 stays. "A?X" is a real change and the whole name is encoded anew: A is 10, "?"
    // is 49, X is 33 and blanks fill up with 36.
    const Case cases[] = {
        {"a small z, left alone", {10, 85, 36, 36, 36}, nullptr, {10, 85, 36, 36, 36}},
        {"a code past the set, left alone",
         {10, 0xA0, 36, 36, 36},
         nullptr,
         {10, 0xA0, 36, 36, 36}},
        {"typed again as shown", {10, 85, 36, 36, 36}, "A?", {10, 85, 36, 36, 36}},
        {"changed", {10, 85, 36, 36, 36}, "A?X", {10, 49, 33, 36, 36}},
    };
    // Three entry sizes past the first is entry 4, the one the script reads as Name(4).
    const std::size_t at = img::kAutodial + 3 * img::kAutodialEntrySize + img::kAutodialName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Documents documents = NewDocuments();
        // Written straight into the image, because these codes have no character of their own in
        // the field and could not be given as text.
        std::copy(c.stored.begin(), c.stored.end(), documents.currentDocument.image().begin() + at);
        const RadioDocument before = documents.currentDocument;
        RunState run;
        ScriptedDialog dialog;
        const bool changed = DoAutodial(documents, run, dialog.runner([&](forms::Form& form) {
            EXPECT_EQ(Shown(form, Name(4)), "A?");
            form.userClick(kStarAndHash);
            if (c.typed != nullptr) {
                form.userType(Name(4), Q(c.typed));
            }
            form.userClick(forms::kIdOk);
        }));
        // Stored and expected codes differ only in the last case, so that one alone must report a
        // change and set Modified.
        EXPECT_EQ(changed, c.stored != c.expected);
        EXPECT_EQ(documents.state.Modified, changed);
        const auto image = documents.currentDocument.image();
        EXPECT_EQ(Codes(image.begin() + static_cast<long>(at),
                        image.begin() + static_cast<long>(at + img::kAutodialNameSize)),
                  c.expected);
        if (!changed) {
            // The whole document is compared, so a write outside the five name codes would be
            // found too.
            EXPECT_EQ(documents.currentDocument, before);
        }
    }
}

// A number shows a digit byte by its low four bits; OK must not rewrite the bytes of a number it
// was not asked to change (nor the bytes after its end code), whichever way 14 and 15 are shown.
TEST(AutodialDialog, ANumberLeftAsShownKeepsItsStoredBytes) {
    using Bytes = std::vector<std::uint8_t>; // the entry's first 4 digit bytes
    struct Case {
        const char* name;
        Bytes stored;
        const char* typed; // nothing: the field is left alone
        Bytes expected;
    };
    // The byte 11 shows as "1" by its low four bits, and FF ends the number although its low bits
    // are 15. Typing "1E" again equals what is shown and keeps the 11. "1E2" rewrites the whole
    // number: the first digit becomes 01 although it reads the same, and the new end code FF takes
    // the place of the 07.
    const Case cases[] = {
        {"a digit byte with a high bit, left alone",
         {0x11, 0x02, 0xFF, 0x00},
         nullptr,
         {0x11, 0x02, 0xFF, 0x00}},
        {"a byte after the end code, left alone",
         {0x01, 0xFF, 0x07, 0x00},
         nullptr,
         {0x01, 0xFF, 0x07, 0x00}},
        {"14 and 15 with high bits, shown the other way",
         {0x1E, 0x2F, 0xFF, 0x00},
         nullptr,
         {0x1E, 0x2F, 0xFF, 0x00}},
        {"typed again as shown", {0x11, 0x0E, 0xFF, 0x00}, "1E", {0x11, 0x0E, 0xFF, 0x00}},
        {"changed", {0x11, 0x0E, 0xFF, 0x07}, "1E2", {0x01, 0x0E, 0x02, 0xFF}},
    };
    // Two entry sizes past the first is entry 3. The digits stand at the start of an entry, so no
    // further offset is added as it is for the name.
    const std::size_t at = img::kAutodial + 2 * img::kAutodialEntrySize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Documents documents = NewDocuments();
        std::copy(c.stored.begin(), c.stored.end(), documents.currentDocument.image().begin() + at);
        const RadioDocument before = documents.currentDocument;
        RunState run;
        ScriptedDialog dialog;
        const bool changed = DoAutodial(documents, run, dialog.runner([&](forms::Form& form) {
            // The click comes before the typing, so "1E" is compared with the number as shown now;
            // at opening the same bytes read "1*".
            form.userClick(kStarAndHash); // "*" and "#" become "E" and "F"
            if (c.typed != nullptr) {
                form.userType(Number(3), Q(c.typed));
            }
            form.userClick(forms::kIdOk);
        }));
        // The click alone changes the text of numbers with 14 or 15 in them, so comparing with the
        // text at opening would wrongly report a change.
        EXPECT_EQ(changed, c.stored != c.expected);
        EXPECT_EQ(documents.state.Modified, changed);
        const auto image = documents.currentDocument.image();
        EXPECT_EQ(Bytes(image.begin() + static_cast<long>(at),
                        image.begin() + static_cast<long>(at + c.stored.size())),
                  c.expected);
        if (!changed) {
            EXPECT_EQ(documents.currentDocument, before);
        }
    }
}

TEST(AutodialDialog, HelpKeepsTheDialogOpen) {
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    RunState run;
    DoAutodial(documents, run,
               dialog.runner([](forms::Form& form) { form.userClick(forms::kIdHelp); }));
    EXPECT_EQ(dialog.host.contexts, std::vector<int>{kHelpContext});
    // Pins the number itself, since the line before would hold for whatever value the constant
    // had.
    EXPECT_EQ(kHelpContext, 108);
    EXPECT_TRUE(dialog.stillOpenAfterScript);
}

// Both fields take more than an entry stores: 8 characters for a name of 5, and 30 for a number of
// at most 24. The room in the number field is what lets OK see a number that is too long and
// refuse it, instead of the field cutting it off silently.
TEST(AutodialDialog, FieldLimits) {
    Documents documents = NewDocuments();
    ScriptedDialog dialog;
    RunState run;
    DoAutodial(documents, run, dialog.runner([](forms::Form& form) {
        form.userType(Name(2), Q("ABCDEFGHIJ"));
        form.userType(Number(9), QString(40, QChar('1')));
        EXPECT_EQ(Shown(form, Name(2)), "ABCDEFGH");
        EXPECT_EQ(form.text(Number(9)).size(), 30);
    }));
}

} // namespace
} // namespace zelmora::paging
