// The menu enables dialog's rules on its headless form, and the command around it.
#include "menus/menu_enable_form.h"
#include "model/image_map.h"
#include "model/radio_menu.h"
#include "session/documents.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace zelmora::menus {
namespace {

using namespace menu_id;

// Offsets within the whole document: where the image starts plus the place inside it. The inhibit
// bits hold one item each, lowest bit first, so item 15 is bit 7 of byte 1 (15 / 8 = 1, 15 % 8 =
// 7). The keys take one byte each, holding an item number counted from 0.
constexpr std::size_t kInhibitDoc = doc::kImage + img::kMenuInhibit;
constexpr std::size_t kKeysDoc = doc::kImage + img::kKeyAssignments;

// Keeps the help contexts the form asks for, in order, in place of opening a help page.
class HelpRecorder : public forms::FormHost {
public:
    std::vector<int> contexts;
    void showHelp(int context) override { contexts.push_back(context); }
};

// Stores the bytes for F1, F2, P1 and P2 unchecked, so a test can also put in values past the last
// item, 56.
void SetKeys(RadioDocument& document, std::array<std::uint8_t, 4> keys) {
    for (int key = 0; key < 4; ++key) {
        document.setU8(kKeysDoc + key, keys[key]);
    }
}

// The enabled state of Enable, Inhibit and the four assign buttons.
std::array<bool, 6> ActionButtons(const MenuEnableForm& form) {
    std::array<bool, 6> enabled{};
    for (int i = 0; i < 6; ++i) {
        // Relies on the six ids running on without a gap, from Enable over Inhibit to the fourth
        // assign button.
        enabled[i] = form.isEnabled(kEnable + i);
    }
    return enabled;
}

std::array<QString, 4> ShownKeys(const MenuEnableForm& form) {
    std::array<QString, 4> shown;
    for (int key = 0; key < 4; ++key) {
        shown[key] = form.text(kFirstKeyNumber + key) + ' ' + form.text(kFirstKeyLabel + key);
    }
    return shown;
}

TEST(MenuEnables, OpensWithEveryItemLineAndNoActionEnabled) {
    RadioDocument work;
    // Item 8 counted from 0 is bit 0 of byte 1 (8 / 8 = 1, 8 % 8 = 0), so only the line numbered 9
    // may carry the X.
    work.setU8(kInhibitDoc + 1, 0x01); // item 9 ("PAGER")
    MenuEnableForm form(work);
    form.open();
    ASSERT_EQ(form.itemCount(kList), kRadioMenuItemCount);
    EXPECT_EQ(form.itemText(kList, 0), " 1\t \tSQL TYP\tCTCSS or DCS mode");
    EXPECT_EQ(form.itemText(kList, 8), " 9\tX\tPAGER\tProgram code memories");
    EXPECT_EQ(form.itemText(kList, 56), "57\t \tDCS DE\tInvert DCS decode");
    EXPECT_EQ(form.selection(kList), -1);
    // With nothing selected there is no item to act on, so all six buttons are off.
    EXPECT_EQ(ActionButtons(form), (std::array<bool, 6>{}));
    EXPECT_EQ(form.caption(), "Menu Enable / Key Assignments");
}

// Enable and Inhibit exclude each other by the item's bit, and an assign button is off when its
// key already holds the selected item. In the second case item 3 is on F1, F2 and P2, which leaves
// only P1 open. An inhibited item can still be assigned. In the last case F1 holds 60, so Assign
// F1 stays on for item 0 while the three keys that really hold 0 are off.
TEST(MenuEnables, ButtonsFollowTheSelectedItem) {
    struct Case {
        const char* name;
        std::array<std::uint8_t, 4> keys;
        int inhibitedItem; // -1 none
        int line;
        std::array<bool, 6> enabled; // Enable, Inhibit, F1, F2, P1, P2
    };
    const Case cases[] = {
        {"HOME on F1 disables Assign F1 only",
         {15, 0, 1, 2},
         -1,
         15,
         {false, true, false, true, true, true}},
        {"an item on two keys", {3, 3, 0, 3}, -1, 3, {false, true, false, false, true, false}},
        {"an inhibited item can only be enabled",
         {1, 1, 1, 1},
         20,
         20,
         {true, false, true, true, true, true}},
        {"a key byte past the table is not item 1",
         {60, 0, 0, 0},
         -1,
         0,
         {false, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument work;
        SetKeys(work, c.keys);
        if (c.inhibitedItem >= 0) {
            SetMenuItemInhibited(work, c.inhibitedItem, true);
        }
        MenuEnableForm form(work);
        form.open();
        ASSERT_TRUE(form.userChoose(kList, c.line));
        EXPECT_EQ(ActionButtons(form), c.enabled);
    }
}

TEST(MenuEnables, EnableAndInhibitAlternateAndTouchOnlyTheItemsBit) {
    struct Case {
        int item;
        std::size_t byte;
        std::uint8_t before, inhibited;
    };
    // The byte is the item divided by 8 and the bit is the remainder: item 56 is bit 0 of byte 7,
    // item 15 bit 7 of byte 1. The starting values 0xFE and 0x80 have neighbouring bits set, which
    // a write of the whole byte would lose.
    const Case cases[] = {
        {56, kInhibitDoc + 7, 0xFE, 0xFF}, // bits 1-7 of byte 717 are kept
        {56, kInhibitDoc + 7, 0x00, 0x01},
        {0, kInhibitDoc + 0, 0x80, 0x81},
        {15, kInhibitDoc + 1, 0x00, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        RadioDocument work;
        SetKeys(work, {4, 5, 6, 7});
        work.setU8(c.byte, c.before);
        // A full copy from before the form touches the document; both comparisons below rest on
        // it.
        const RadioDocument opened = work;
        MenuEnableForm form(work);
        form.open();
        form.userChoose(kList, c.item);

        ASSERT_TRUE(form.userClick(kInhibit));
        RadioDocument expected = opened;
        expected.setU8(c.byte, c.inhibited);
        EXPECT_EQ(work, expected); // keys and every other byte as they were
        EXPECT_EQ(form.itemText(kList, c.item).section('\t', 1, 1), "X");
        // The line has to be changed in place: the count stays the same and the selection stays on
        // the item, so Enable can follow at once without choosing again.
        EXPECT_EQ(form.itemCount(kList), kRadioMenuItemCount);
        EXPECT_EQ(form.selection(kList), c.item);
        EXPECT_TRUE(form.isEnabled(kEnable));
        EXPECT_FALSE(form.isEnabled(kInhibit));

        ASSERT_TRUE(form.userClick(kEnable));
        // The two clicks cancel out, and the document is again equal to the copy in every byte.
        EXPECT_EQ(work, opened);
        EXPECT_EQ(form.itemText(kList, c.item).section('\t', 1, 1), " ");
        EXPECT_FALSE(form.isEnabled(kEnable));
        EXPECT_TRUE(form.isEnabled(kInhibit));
    }
}

TEST(MenuEnables, KeysShowTheirItemsAndAValuePastTheTableAsItemOne) {
    RadioDocument work;
    // 56 is the last valid item and 57 the first value past the table, so the two sides of the
    // limit are both covered.
    SetKeys(work, {15, 57, 255, 56});
    SetMenuItemInhibited(work, 40, true);
    MenuEnableForm form(work);
    form.open();
    EXPECT_EQ(ShownKeys(form),
              (std::array<QString, 4>{"16 HOME", "1 SQL TYP", "1 SQL TYP", "57 DCS DE"}));

    // Assigning stores the item and leaves its inhibit bit alone.
    form.userChoose(kList, 40);
    ASSERT_TRUE(form.userClick(kFirstAssign + 1));
    EXPECT_EQ(work.u8(kKeysDoc + 1), 40);
    // This key is shown as item 1, but showing it must not rewrite the stored 255, nor may
    // assigning to the key beside it.
    EXPECT_EQ(work.u8(kKeysDoc + 2), 255);
    EXPECT_TRUE(IsMenuItemInhibited(work, 40));
    EXPECT_EQ(ShownKeys(form)[1], "41 SCOPE");
    // F2 now holds the selected item, so its button goes off.
    EXPECT_FALSE(form.isEnabled(kFirstAssign + 1));
}

TEST(MenuEnables, HelpOpensItsPageAndKeepsTheDialog) {
    RadioDocument work;
    HelpRecorder host;
    MenuEnableForm form(work);
    form.open(&host);
    // Help is passed to the host given to open() and must leave the dialog running, unlike OK and
    // Cancel.
    form.userClick(forms::kIdHelp);
    EXPECT_EQ(host.contexts, std::vector<int>{kHelpContext});
    EXPECT_TRUE(form.isOpen());
}

// DoMenuEnables hands the callback a form and gets the form's result back; the callback plays the
// user. The current document is replaced only if OK ended the form and the edited copy really
// differs. Edits that were undone count as no change, even with OK.
TEST(MenuEnablesCommand, TakesTheWorkBufferOverOnlyOnOkWithAChange) {
    struct Case {
        const char* name;
        bool modifiedBefore;
        bool changeStays; // inhibit an item and leave it; else inhibit it and enable it again
        int button;
        bool changed;
    };
    const Case cases[] = {
        {"OK after a change", false, true, forms::kIdOk, true},
        {"Cancel after a change", false, true, forms::kIdCancel, false},
        {"closing after a change", true, true, -1, false},
        {"OK after undone changes", false, false, forms::kIdOk, false},
        {"OK after undone changes, already modified", true, false, forms::kIdOk, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Documents documents;
        // The first key starts on item 9, so the undoing branch has a known value to assign back.
        documents.currentDocument.setU8(kKeysDoc, 9);
        documents.state.Modified = c.modifiedBefore;
        const RadioDocument before = documents.currentDocument;
        const bool changed = DoMenuEnables(documents, [&](MenuEnableForm& form) {
            form.open();
            form.userChoose(kList, 30);
            form.userClick(kInhibit);
            form.userClick(kFirstAssign);
            if (!c.changeStays) {
                // Undoes both edits by the same clicks a user has: enables item 30, then selects
                // item 9 and gives it back to the first key. Missing either step would leave a
                // difference, and OK would count as a change.
                form.userClick(kEnable);
                form.userChoose(kList, 9);
                form.userClick(kFirstAssign);
            }
            // Both branches of the conditional need the same type, so the click's result is cast
            // to void to match userClose().
            c.button < 0 ? form.userClose() : (void)form.userClick(c.button);
            return form.result();
        });
        EXPECT_EQ(changed, c.changed);
        // The flag is only ever raised here: a document already marked as modified stays so even
        // when the dialog changes nothing.
        EXPECT_EQ(documents.state.Modified, c.modifiedBefore || c.changed);
        if (c.changed) {
            EXPECT_TRUE(IsMenuItemInhibited(documents.currentDocument, 30));
            EXPECT_EQ(documents.currentDocument.u8(kKeysDoc), 30);
        } else {
            EXPECT_EQ(documents.currentDocument, before);
        }
    }
}

} // namespace
} // namespace zelmora::menus
