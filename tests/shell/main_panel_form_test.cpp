// The main settings panel's rules without a window: what it shows for each stored value, what it
// stores back, and that it keeps the bits that belong to other dialogs.

#include "model/image_map.h"
#include "model/new_document.h"
#include "session/documents.h"
#include "shell/main_panel_form.h"

#include <functional>
#include <gtest/gtest.h>

namespace zelmora::shell::test {
namespace {

using namespace panel_id;

// Returned by value, so a caller can overwrite its copy without affecting the document that the
// next case starts from.
RadioDocument NewDocumentBytes() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// An open panel over a new document.
class PanelForm : public ::testing::Test {
protected:
    // The panel has to be open before ShowInPanel, because a panel that is not open takes no
    // values. Opening is asserted, so a test body does not run against an empty panel.
    void SetUp() override {
        documents.currentDocument = NewDocumentBytes();
        ASSERT_TRUE(panel.open());
        ShowInPanel(panel, documents);
    }
    std::uint8_t imageByte(std::size_t offset) { return documents.currentDocument.image()[offset]; }
    void setImageByte(std::size_t offset, std::uint8_t value) {
        documents.currentDocument.image()[offset] = value;
    }
    Documents documents;
    MainPanelForm panel;
};

// One stored byte and what one control must show for it. The value is the whole byte, so a field
// above bit 0 is written already shifted.
struct ShownCase {
    const char* name;
    std::size_t offset;
    std::uint8_t value;
    int control;
    int expectedSelection; // -1: a check box, see expectedChecked
    bool expectedChecked;
};

TEST_F(PanelForm, ShowsEachStoredValue) {
    // Values outside a list do not share one fallback: 200 hours shows the last entry, sub-display
    // 6 and 7 show entry 0, and duplex 3 and AM/FM 3 show entry 2. For the lock, bit 3 decides
    // first: 0x10 alone is still unlocked, 0x08 is entry 1 and 0x18 is entry 2.
    const ShownCase cases[] = {
        {"power off off", img::kAutoPowerOff, 0, kAutoPowerOff, 0, false},
        {"power off 12 hours", img::kAutoPowerOff, 12, kAutoPowerOff, 12, false},
        {"power off above 12", img::kAutoPowerOff, 200, kAutoPowerOff, 12, false},
        {"scan carrier drop", img::kSettings753, 0x40, kScanMode, 1, false},
        {"sub-display alpha", img::kSettings751, 4 << 2, kSubDisplay, 4, false},
        {"sub-display 6", img::kSettings751, 6 << 2, kSubDisplay, 0, false},
        {"sub-display 7", img::kSettings751, 7 << 2, kSubDisplay, 0, false},
        {"duplex full", img::kSettings751, 1 << 6, kDuplex, 1, false},
        {"duplex 3", img::kSettings751, 3 << 6, kDuplex, 2, false},
        {"am/fm fm", img::kSettings753, 1 << 1, kAmFm, 1, false},
        {"am/fm 3", img::kSettings753, 3 << 1, kAmFm, 2, false},
        {"unlocked with bit 4", img::kSettings753, 0x10, kDialPanelLock, 0, false},
        {"lock dial", img::kSettings753, 0x08, kDialPanelLock, 1, false},
        {"lock all", img::kSettings753, 0x18, kDialPanelLock, 2, false},
        {"ptt lock", img::kSettings753, 0x20, kPttLock, -1, true},
        {"cross band", img::kSettings753, 0x01, kCrossBand, -1, true},
        {"keypad beep", img::kSettings750, 0x01, kKeypadBeep, -1, true},
        {"auto repeater shift", img::kSettings750, 0x02, kAutoRepeaterShift, -1, true},
        {"dual watch", img::kSettings750, 0x04, kDualWatch, -1, true},
        {"priority scan", img::kSettings750, 0x08, kPriorityScan, -1, true},
        {"spectrum scope", img::kSettings750, 0x10, kSpectrumScope, -1, true},
        {"toggles off", img::kSettings750, 0xE0, kKeypadBeep, -1, false},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        documents.currentDocument = NewDocumentBytes();
        // A new document may have bits of its own set here, so the shared bytes are cleared first.
        // The case's byte is written afterwards, since it is often one of these three.
        for (std::size_t offset : {img::kSettings750, img::kSettings751, img::kSettings753})
            setImageByte(offset, 0);
        setImageByte(c.offset, c.value);
        ShowInPanel(panel, documents);
        if (c.expectedSelection >= 0) {
            EXPECT_EQ(panel.selection(c.control), c.expectedSelection);
        } else {
            EXPECT_EQ(panel.isChecked(c.control), c.expectedChecked);
        }
    }
}

TEST_F(PanelForm, FillsItsListsInOrder) {
    // Thirteen entries are "Off" and 1 to 12 hours, so the index is the stored number of hours.
    EXPECT_EQ(panel.itemCount(kAutoPowerOff), 13);
    EXPECT_EQ(panel.itemText(kAutoPowerOff, 1), "1 hour");
    EXPECT_EQ(panel.itemText(kAutoPowerOff, 2), "2 hours");
    EXPECT_EQ(panel.itemText(kAutoPowerOff, 12), "12 hours");
    // Here the index is not the number of minutes: entry 5 is 10 minutes and entry 6 is 60, so
    // storing needs a translation that the power-off list does without.
    const QStringList timeouts = {"Off",       "1 minute",   "2 minutes", "3 minutes",
                                  "5 minutes", "10 minutes", "60 minutes"};
    ASSERT_EQ(panel.itemCount(kTransmitTimeout), timeouts.size());
    for (int i = 0; i < timeouts.size(); ++i)
        EXPECT_EQ(panel.itemText(kTransmitTimeout, i), timeouts[i]);
    EXPECT_EQ(panel.itemText(kSubDisplay, 4), "Alpha");
    EXPECT_EQ(panel.itemText(kDialPanelLock, 2), "Lock all");
}

// The byte holds `before` when the panel is shown, `change` then acts on the panel as a user
// would, and `after` is the whole byte expected once the panel is stored.
struct StoreCase {
    const char* name;
    std::function<void(MainPanelForm&)> change;
    std::size_t offset;
    std::uint8_t before;
    std::uint8_t after;
};

// Each control writes its own bits and keeps every other bit of the byte.
TEST_F(PanelForm, StoresEachControlKeepingOtherBits) {
    // The inner lambda captures by copy because it runs long after the parameters of the outer one
    // are gone.
    auto choose = [](int id, int index) { return [=](MainPanelForm& p) { p.select(id, index); }; };
    // The present state is read when the change runs, after the panel was shown, so the bit in
    // `before` decides the direction: keypad beep turns 0xFF into 0xFE.
    auto toggle = [](int id) { return [=](MainPanelForm& p) { p.check(id, !p.isChecked(id)); }; };
    // The starting bytes have foreign bits set so that a lost one shows. Duplex split on 0x63
    // clears bits 6 and 7, leaving 0x23, and adds 2 << 6, giving 0xA3. Unlocking clears bit 3
    // alone, so 0x18 becomes 0x10, while "Lock dial" also clears bit 4, so 0x10 becomes 0x08.
    const StoreCase cases[] = {
        {"power off 3 hours", choose(kAutoPowerOff, 3), img::kAutoPowerOff, 0, 3},
        {"scan mode carrier", choose(kScanMode, 1), img::kSettings753, 0x00, 0x40},
        {"scan mode pause", choose(kScanMode, 0), img::kSettings753, 0xFB, 0xBB},
        {"sub-display help", choose(kSubDisplay, 3), img::kSettings751, 0x23, 0x2F},
        {"sub-display freq", choose(kSubDisplay, 0), img::kSettings751, 0x33, 0x23},
        {"duplex split", choose(kDuplex, 2), img::kSettings751, 0x63, 0xA3},
        {"duplex off", choose(kDuplex, 0), img::kSettings751, 0xA3, 0x23},
        {"am/fm am", choose(kAmFm, 2), img::kSettings753, 0x79, 0x7D},
        {"unlocked keeps bit 4", choose(kDialPanelLock, 0), img::kSettings753, 0x18, 0x10},
        {"unlocked bit 4 clear", choose(kDialPanelLock, 0), img::kSettings753, 0x08, 0x00},
        {"lock dial clears bit 4", choose(kDialPanelLock, 1), img::kSettings753, 0x10, 0x08},
        {"lock all", choose(kDialPanelLock, 2), img::kSettings753, 0x00, 0x18},
        {"ptt lock on", toggle(kPttLock), img::kSettings753, 0x00, 0x20},
        {"ptt lock off", toggle(kPttLock), img::kSettings753, 0x7B, 0x5B},
        {"cross band on", toggle(kCrossBand), img::kSettings753, 0x80, 0x81},
        {"keypad beep off", toggle(kKeypadBeep), img::kSettings750, 0xFF, 0xFE},
        {"auto shift on", toggle(kAutoRepeaterShift), img::kSettings750, 0xE0, 0xE2},
        {"dual watch on", toggle(kDualWatch), img::kSettings750, 0xE0, 0xE4},
        {"priority off", toggle(kPriorityScan), img::kSettings750, 0xFF, 0xF7},
        {"spectrum on", toggle(kSpectrumScope), img::kSettings750, 0xE0, 0xF0},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        documents.currentDocument = NewDocumentBytes();
        setImageByte(c.offset, c.before);
        ShowInPanel(panel, documents);
        const RadioDocument before = documents.currentDocument;
        // The store in the preceding case left this flag set, so without the reset the check below
        // would prove nothing about this case.
        documents.state.Modified = false;
        c.change(panel);
        EXPECT_TRUE(StorePanel(panel, documents));
        EXPECT_TRUE(documents.state.Modified);
        EXPECT_EQ(imageByte(c.offset), c.after);
        // Nothing else in the document moved.
        RadioDocument expected = before;
        expected.image()[c.offset] = c.after;
        EXPECT_EQ(documents.currentDocument, expected);
    }
}

TEST_F(PanelForm, ByteNotShownByThePanelIsNeverTouched) {
    // 0xA5 mixes set and clear bits, so a stray write shows whether it sets or clears. The two
    // changes below go to kSettings750 and kSettings753.
    setImageByte(img::kSettings752, 0xA5);
    ShowInPanel(panel, documents);
    panel.check(kKeypadBeep, !panel.isChecked(kKeypadBeep));
    panel.select(kDialPanelLock, 2);
    StorePanel(panel, documents);
    EXPECT_EQ(imageByte(img::kSettings752), 0xA5);
}

// Values the panel cannot show are stored as what it shows: the document counts as modified.
TEST_F(PanelForm, OutOfRangeValuesAreStoredAsShown) {
    setImageByte(img::kAutoPowerOff, 200);
    setImageByte(img::kTxTimeout, 200);
    // This is 0xDB: sub-display 6, duplex 3 and both low bits set. The panel shows entries 0 and
    // 2, so 0x83 comes back, with the low bits as they were.
    setImageByte(img::kSettings751, (6 << 2) | (3 << 6) | 0x03);
    setImageByte(img::kSettings753, (3 << 1));
    ShowInPanel(panel, documents);
    // No control was changed since the panel was shown, so the true result comes from the replaced
    // values alone.
    EXPECT_TRUE(StorePanel(panel, documents));
    EXPECT_TRUE(documents.state.Modified);
    EXPECT_EQ(imageByte(img::kAutoPowerOff), 12);
    EXPECT_EQ(imageByte(img::kTxTimeout), 60);
    EXPECT_EQ(imageByte(img::kSettings751), (0 << 2) | (2 << 6) | 0x03);
    EXPECT_EQ(imageByte(img::kSettings753), (2 << 1));
}

TEST_F(PanelForm, ListWithoutSelectionLeavesItsBits) {
    setImageByte(img::kSettings751, 0xFF);
    setImageByte(img::kSettings753, 0xFF);
    ShowInPanel(panel, documents);
    // An index of -1 means that nothing is chosen, and the store must then skip the field. Storing
    // the entries first shown for 0xFF in kSettings751, sub-display 0 and duplex 2, would give
    // 0xA3 instead.
    for (int id : {kSubDisplay, kDuplex, kDialPanelLock, kAmFm, kScanMode, kAutoPowerOff})
        panel.select(id, -1);
    // A check box has no such empty state and is written back, so both boxes of this byte are set
    // to match the 1 bits in 0xFF.
    panel.check(kPttLock, true);
    panel.check(kCrossBand, true);
    const std::uint8_t hours = imageByte(img::kAutoPowerOff);
    StorePanel(panel, documents);
    EXPECT_EQ(imageByte(img::kSettings751), 0xFF);
    EXPECT_EQ(imageByte(img::kSettings753), 0xFF);
    EXPECT_EQ(imageByte(img::kAutoPowerOff), hours);
}

// `stored` matters when the typed text is refused, because the field then falls back to it.
struct TimeoutCase {
    const char* typed;
    std::uint8_t stored; // before
    std::uint8_t expected;
    int expectedSelection; // -1: shown as typed text
    const char* expectedText;
};

TEST_F(PanelForm, TransmitTimeoutFieldStoresAndShowsTheStoredValue) {
    // A leading number counts, with spaces, a plus sign or a unit around it. The limit is 60: 61,
    // 99, a negative number and one too large for an integer keep the stored minutes. Text without
    // a number means "Off" and stores 0; those cases start from 30 so that 0 differs from an
    // unchanged byte.
    const TimeoutCase cases[] = {
        {"7", 0, 7, -1, "7 minutes"},    {"  12 min", 0, 12, -1, "12 minutes"},
        {"+4", 0, 4, -1, "4 minutes"},   {"5", 0, 5, 4, "5 minutes"},
        {"60", 0, 60, 6, "60 minutes"},  {"1 minute", 0, 1, 1, "1 minute"},
        {"99", 5, 5, 4, "5 minutes"},    {"61", 7, 7, -1, "7 minutes"},
        {"-3", 10, 10, 5, "10 minutes"}, {"99999999999", 3, 3, 3, "3 minutes"},
        {"Off", 30, 0, 0, "Off"},        {"abc", 30, 0, 0, "Off"},
        {"", 30, 0, 0, "Off"},
    };
    for (const TimeoutCase& c : cases) {
        SCOPED_TRACE(c.typed);
        setImageByte(img::kTxTimeout, c.stored);
        ShowInPanel(panel, documents);
        panel.setText(kTransmitTimeout, QString::fromLatin1(c.typed));
        StorePanel(panel, documents);
        EXPECT_EQ(imageByte(img::kTxTimeout), c.expected);
        // The panel is not shown again in between, so StorePanel itself must rewrite the field: a
        // typed "7" now reads "7 minutes".
        EXPECT_EQ(panel.text(kTransmitTimeout), QString::fromLatin1(c.expectedText));
        if (c.expectedSelection >= 0) {
            EXPECT_EQ(panel.selection(kTransmitTimeout), c.expectedSelection);
        }
    }
}

TEST_F(PanelForm, CommentIsStoredAsWindows1252AndLimited) {
    panel.setText(kComment, QStringLiteral("Caf\u00e9 \u20ac \u4e2d"));
    StorePanel(panel, documents);
    // The e-acute becomes byte 0xE9 and the euro sign 0x80. The Chinese character does not exist
    // in Windows-1252 and becomes a question mark.
    EXPECT_EQ(documents.currentDocument.documentComment(), "Caf\xE9 \x80 ?");

    panel.setText(kComment, QString(100, u'x'));
    StorePanel(panel, documents);
    // Of the 100 characters typed, the first 79 are kept.
    EXPECT_EQ(documents.currentDocument.documentComment(), std::string(79, 'x'));
}

TEST_F(PanelForm, APanelThatIsNotOpenNeitherShowsNorStores) {
    MainPanelForm closed;
    setImageByte(img::kAutoPowerOff, 5);
    ShowInPanel(closed, documents);
    EXPECT_EQ(closed.selection(kAutoPowerOff), -1);
    // Opened and ended again, the panel counts as closed. The chosen entry 1 would store 1 hour,
    // but the byte keeps its 5.
    closed.open();
    closed.endDialog(0);
    closed.select(kAutoPowerOff, 1);
    EXPECT_FALSE(StorePanel(closed, documents));
    EXPECT_EQ(imageByte(img::kAutoPowerOff), 5);
}

} // namespace
} // namespace zelmora::shell::test
