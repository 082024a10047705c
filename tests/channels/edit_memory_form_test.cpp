// The edit dialog's rules on the headless form: what it shows, how receive and transmit follow
// each other while the user types, and what OK checks and writes into the work buffer.
#include "channels/edit_memory_form.h"
#include "channels/edit_memory_template.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"
#include "model/frequency_text.h"
#include "model/message_sink.h"
#include "model/new_document.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zelmora::channels {
namespace {

using namespace edit_id;
using Bytes = std::vector<std::uint8_t>;

// Copies the record into a vector, so the result is a snapshot that later edits of the document do
// not touch. The channel must have a record, because the optional is dereferenced unchecked.
Bytes RecordBytes(const RadioDocument& document, int channel) {
    const auto record = *ChannelRecord(document, channel);
    return Bytes(record.begin(), record.end());
}

// A programmed channel in use; the rest of the record as the new document has it.
void Program(RadioDocument& document, int channel, std::int32_t rx, int direction = kOffsetSimplex,
             std::int32_t shiftOrTx = 60000) {
    // A MemoryChannel is a view of the record inside the document, which is why a const one can
    // still be written through. Tests rely on this too: one fetched before OK shows what OK
    // stored.
    const MemoryChannel r = *ChannelAt(document, channel);
    r.setRxFrequency(rx);
    r.setOffsetDirection(direction);
    r.setShiftOrTx(shiftOrTx);
    // Programmed and in use are two separate marks, one in the record and one in the document. A
    // masked memory is programmed but not in use, so a normal channel needs both set.
    r.setProgrammed(true);
    SetChannelInUse(document, channel, true);
}

// Stands in for the window around the form and keeps the help contexts it is asked for, in order.
// It outlives the single forms of a test, so a test that opens several has to clear the list
// between them.
class HelpRecorder : public forms::FormHost {
public:
    void showHelp(int context) override { contexts.push_back(context); }
    std::vector<int> contexts;
};

// Drives the form without widgets through its user actions. `work` and `bands` live as long as the
// test while each open() builds a new form on them, so what one OK saved is what the next form
// starts from. Tests that need a fresh start inside a loop call MakeNewDocument themselves.
class EditMemory : public ::testing::Test {
protected:
    EditMemory() { MakeNewDocument(work); }

    // Replaces the form, so a reference from an earlier call is dead afterwards; `form` and the
    // helpers below follow the newest one. The message list is emptied first, which lets a test
    // count just the messages of the current dialog. The sink is set before the form opens.
    EditMemoryForm& open(int channel, EditOptions options = {}) {
        messages.clear();
        form = std::make_unique<EditMemoryForm>(work, channel, bands, options);
        form->setMessages(&messages);
        form->open(&host);
        return *form;
    }
    std::string text(int id) const { return form->text(id).toStdString(); }
    // Replaces the whole text of the field and leaves the focus where it is, so rules that run
    // when a field is left do not fire. Use enter() where they matter.
    void type(int id, const char* typed) { ASSERT_TRUE(form->userType(id, QString(typed))); }
    // Moves the focus to the field first, as a user does (leaving the previous one).
    void enter(int id, const char* typed) {
        ASSERT_TRUE(form->userFocus(id));
        type(id, typed);
    }
    // Picks by the text shown, so the tests do not depend on positions in a list. A text that is
    // not in the list gives index -1 and stops here with the item in the failure message.
    void choose(int id, const char* item) {
        const int index = static_cast<int>(form->items(id).indexOf(QString(item)));
        ASSERT_GE(index, 0) << item;
        ASSERT_TRUE(form->userChoose(id, index));
    }
    void click(int id) { ASSERT_TRUE(form->userClick(id)); }
    // Presses OK; the result, or -2 when the dialog stays open.
    int ok() {
        form->userClick(forms::kIdOk);
        return form->hasEnded() ? form->result() : -2;
    }
    std::vector<std::string> shownTexts() const { return messages.messages(); }

    RadioDocument work;
    BandMemory bands;
    CollectingMessageSink messages;
    HelpRecorder host;
    // Declared last so that it is destroyed first: the form holds pointers to the message sink and
    // the help host above.
    std::unique_ptr<EditMemoryForm> form;
};

// In units of 10 Hz, as the records store frequencies: 146.000 MHz is 14600000. A shift uses the
// same unit, so 60000 is 600 kHz.
constexpr std::int32_t k146_000 = 14600000;

// ---- Opening -----------------------------------------------------------------------------

TEST_F(EditMemory, CaptionEnablesAndHelpFollowTheKindOfChannel) {
    // Memories are captioned by bank and place, ten to a bank: for 70, (70 - 1) / 10 + 1 gives
    // bank 7 and (70 - 1) % 10 + 1 gives place 10. A scan limit such as 71 keeps Mask but loses
    // the other three, and Home and the VFOs lose all four.
    const struct {
        int channel;
        const char* caption;
        bool skipMaskPriorityComment[4]; // enabled?
        int help;
    } cases[] = {
        {5, "Edit Memory 1-05", {true, true, true, true}, kHelpEditMemory},
        {70, "Edit Memory 7-10", {true, true, true, true}, kHelpEditMemory},
        {71, "Edit Memory PS-1L", {false, true, false, false}, kHelpEditMemory},
        {0, "Edit Home", {false, false, false, false}, kHelpEditVfo},
        {-1, "Edit VHF VFO", {false, false, false, false}, kHelpEditVfo},
        {-4, "Edit Sub VFO", {false, false, false, false}, kHelpEditVfo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        host.contexts.clear();
        EditMemoryForm& f = open(c.channel);
        ASSERT_TRUE(f.isOpen());
        EXPECT_EQ(f.caption().toStdString(), c.caption);
        EXPECT_EQ(f.isEnabled(kSkip), c.skipMaskPriorityComment[0]);
        EXPECT_EQ(f.isEnabled(kMask), c.skipMaskPriorityComment[1]);
        EXPECT_EQ(f.isEnabled(kPriority), c.skipMaskPriorityComment[2]);
        EXPECT_EQ(f.isEnabled(kComment), c.skipMaskPriorityComment[3]);
        EXPECT_EQ(f.isEnabled(kCommentGroup), c.skipMaskPriorityComment[3]);
        EXPECT_EQ(f.focusedControl(), kRxFrequency);
        EXPECT_EQ(f.selectionStart(kRxFrequency), 0);
        EXPECT_EQ(f.selectionEnd(kRxFrequency), f.text(kRxFrequency).size());
        click(forms::kIdHelp);
        EXPECT_EQ(host.contexts, std::vector<int>{c.help});
        EXPECT_TRUE(f.isOpen());
    }
}

TEST_F(EditMemory, ANumberWithoutARecordEndsAtOnce) {
    // The nearest numbers on either side of the valid range, which runs from -4 for the last VFO
    // to 80 for the last scan limit. The form still has a result, so a caller needs no special
    // case.
    for (int channel : {-5, 81}) {
        EditMemoryForm& f = open(channel);
        EXPECT_FALSE(f.isOpen());
        EXPECT_EQ(f.result(), kEditCancelled);
    }
}

TEST_F(EditMemory, ReferenceBoxesShowOnlyForDebugging) {
    // Set before Program, which leaves this bit alone. The box must carry the stored value even
    // while hidden, since otherwise an OK without debugging could write a cleared bit back.
    ChannelAt(work, 5)->setRxref(true);
    Program(work, 5, k146_000);
    EXPECT_FALSE(open(5).isVisible(kRxref));
    EXPECT_TRUE(form->isChecked(kRxref));
    EXPECT_FALSE(form->isChecked(kTxref));
    EXPECT_TRUE(open(5, {.debug = true}).isVisible(kRxref));
    EXPECT_TRUE(form->isVisible(kTxref));
}

TEST_F(EditMemory, ListsAndTextLimits) {
    EditMemoryForm& f = open(5);
    EXPECT_EQ(f.items(kShift), QStringList({"600 kHz", "1 MHz", "5 MHz"}));
    EXPECT_EQ(f.items(kStep),
              QStringList({"5 kHz", "10 kHz", "12.5 kHz", "15 kHz", "20 kHz", "25 kHz", "50 kHz"}));
    EXPECT_EQ(f.items(kPagingMode), QStringList({"None", "Trigger Page", "Page", "Code Squelch"}));
    EXPECT_EQ(f.items(kPower), QStringList({"High", "Low 1", "Low 2", "Low 3"}));
    // The lists are filled in index order and the record stores the index, so the valid values are
    // 0 to 38 for the tone and 0 to 103 for the DCS code. The test of out-of-range values uses the
    // first number past each.
    ASSERT_EQ(f.itemCount(kTone), 39);
    EXPECT_EQ(f.itemText(kTone, 0), "67.0");
    EXPECT_EQ(f.itemText(kTone, 38), "250.3");
    ASSERT_EQ(f.itemCount(kDcsCode), 104);
    EXPECT_EQ(f.itemText(kDcsCode, 0), "023");
    EXPECT_EQ(f.itemText(kDcsCode, 103), "754");
    const std::pair<int, int> limits[] = {
        {kRxFrequency, 10}, {kTxFrequency, 10}, {kShift, 10}, {kAlphaTag, 5}, {kComment, 31}};
    for (const auto& [id, limit] : limits) {
        EXPECT_EQ(f.textLimit(id), limit) << id;
    }
    // Home and the VFOs have no name entry to keep the tag short for.
    EXPECT_EQ(open(-1).textLimit(kAlphaTag), 0);
}

TEST_F(EditMemory, ABlankMemoryShowsTheVhfDefaultsAndBecomesAChannelOnOk) {
    ASSERT_TRUE(IsBlankChannel(work, 12));
    // The fields are shift, step, tone and power: 1.6 MHz, 12.5 kHz, 100.0 and Low 1. Each differs
    // from what the VHF entry gives, so any value taken from the wrong band would show below.
    bands[kBandUhf] = {160000, 2, 12, 1}; // only the VHF entry counts for a blank channel
    EditMemoryForm& f = open(12);
    EXPECT_TRUE(f.isChecked(kSimplexButton));
    EXPECT_FALSE(f.isEnabled(kTxFrequency));
    EXPECT_EQ(text(kShift), "600 kHz");
    EXPECT_EQ(text(kTone), "88.5");
    EXPECT_EQ(text(kDcsCode), "023");
    EXPECT_EQ(text(kStep), "5 kHz");
    EXPECT_EQ(text(kPower), "High");
    EXPECT_EQ(text(kPagingMode), "None");
    for (int id : {kRxFrequency, kTxFrequency, kPageCode, kAlphaTag, kComment}) {
        EXPECT_EQ(text(id), "") << id;
    }
    for (int id : {kTxEncode, kRxDecode, kDcsEnable, kAlphaEnable, kSkip, kMask, kAmMode, kPriority,
                   kBaud9600}) {
        EXPECT_FALSE(f.isChecked(id)) << id;
    }

    type(kRxFrequency, "146.52");
    EXPECT_EQ(ok(), kEditChanged);
    EXPECT_TRUE(IsChannelInUse(work, 12));
    EXPECT_FALSE(IsChannelSkipped(work, 12));
    // The complete record is compared, so the defaults the user never touched count as well as the
    // frequency that was typed.
    EXPECT_EQ(RecordBytes(work, 12),
              (Bytes{0x14, 0x65, 0x20, 0x00, 0x00, 0x06, 0x00, 0x00, 0x01, 0x20, 0x01, 0x08,
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x24, 0x24, 0x24, 0x24, 0x00}));
    // Names and comments are kept by slot, counted from 0, so memory 12 has slot 11.
    EXPECT_EQ(work.channelName(11), "");
}

// A record can hold indexes that no list entry matches. Opening must not fail on them, and OK
// stores what the boxes show, which makes the record valid again. That is why an OK with nothing
// typed ends as changed here.
TEST_F(EditMemory, OutOfRangeRecordValuesShowTheFirstEntryAndStepSevenSavesAsSix) {
    Program(work, 5, k146_000);
    const MemoryChannel r = *ChannelAt(work, 5);
    r.setToneIndex(39);
    r.setDcsIndex(104);
    r.setTuneStep(7);
    open(5);
    EXPECT_EQ(text(kTone), "67.0");
    EXPECT_EQ(text(kDcsCode), "023");
    EXPECT_EQ(text(kStep), "50 kHz");
    EXPECT_EQ(ok(), kEditChanged);
    // `r` views the record in `work`, so these lines read the values after OK. Step 7 lies past
    // the seven entries and becomes the last, 6, while the tone and the code fall back to 0.
    EXPECT_EQ(r.tuneStep(), 6);
    EXPECT_EQ(r.toneIndex(), 0);
    EXPECT_EQ(r.dcsIndex(), 0);
}

TEST_F(EditMemory, ARecordShowsItsFields) {
    Program(work, 5, 14694000, kOffsetMinus, 60000);
    const MemoryChannel r = *ChannelAt(work, 5);
    r.setToneMode(kToneEncodeDecode);
    r.setToneIndex(12);
    r.setPagingMode(3);
    r.setPageCode({7, 0, 5});
    r.setTuneStep(2);
    r.setPower(2);
    r.setAlphaTag("AB");
    r.setAlphaDisplay(true);
    r.setAm(true);
    r.setPriority(true);
    // The record stores this one inverted: the box is checked when the off bit is clear.
    r.setBaud9600Off(false);
    SetChannelSkipped(work, 5, true);
    // Comments are stored with one byte a character, here 0xE9 for é, and the form has to convert
    // them. The expected text further down is the same word in UTF-8.
    work.setChannelComment(4, "Caf\xE9");
    EditMemoryForm& f = open(5);
    EXPECT_EQ(text(kRxFrequency), "146.940");
    EXPECT_EQ(text(kTxFrequency), "146.340");
    EXPECT_EQ(text(kShift), "600 kHz");
    EXPECT_TRUE(f.isChecked(kMinusButton));
    EXPECT_TRUE(f.isChecked(kTxEncode) && f.isChecked(kRxDecode) && !f.isChecked(kDcsEnable));
    EXPECT_EQ(text(kTone), "100.0");
    EXPECT_EQ(text(kPagingMode), "Code Squelch");
    EXPECT_EQ(text(kPageCode), "705");
    EXPECT_EQ(text(kStep), "12.5 kHz");
    EXPECT_EQ(text(kPower), "Low 2");
    EXPECT_EQ(text(kAlphaTag), "AB");
    EXPECT_EQ(text(kComment), "Café");
    for (int id : {kAlphaEnable, kAmMode, kPriority, kSkip, kBaud9600}) {
        EXPECT_TRUE(f.isChecked(id)) << id;
    }
    EXPECT_FALSE(f.isChecked(kMask));
}

// One field of the record holds either a shift or a transmit frequency, and the direction says
// which. With Minus, 160000 is a shift: 14694000 - 160000 = 14534000, shown as 145.340. With a
// separate transmit frequency the field is shown as the frequency itself, and the shift box falls
// back to the band's shift.
TEST_F(EditMemory, TransmitShownByOffsetDirection) {
    const struct {
        int direction;
        std::int32_t stored;
        const char* tx;
        const char* shift;
        bool txEnabled;
    } cases[] = {
        {kOffsetSimplex, 160000, "146.940", "600 kHz", false}, // the band's shift is shown
        {kOffsetMinus, 160000, "145.340", "1.600 MHz", false},
        {kOffsetPlus, 60000, "147.540", "600 kHz", false},
        {kOffsetSeparateTx, 44000000, "440.000", "600 kHz", true},
        {kOffsetMinus, 15000000, "146.940", "150 MHz", false}, // below 0: transmit = receive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tx);
        Program(work, 5, 14694000, c.direction, c.stored);
        EditMemoryForm& f = open(5);
        EXPECT_EQ(text(kTxFrequency), c.tx);
        EXPECT_EQ(text(kShift), c.shift);
        EXPECT_EQ(f.isEnabled(kTxFrequency), c.txEnabled);
        // The sum works because the four button ids run in the same order as the direction codes,
        // starting with simplex. Renumbering either side breaks it.
        EXPECT_TRUE(f.isChecked(kSimplexButton + c.direction));
    }
}

// ---- While open --------------------------------------------------------------------------

TEST_F(EditMemory, TransmitFollowsReceiveOffsetAndShift) {
    // Minus 600 kHz from 146.000 gives the 145.400 that is still shown while the new frequency is
    // being typed. Leaving the field then tidies the text to three decimals and recalculates:
    // 146.940 - 0.600 = 146.340.
    Program(work, 5, k146_000, kOffsetMinus, 60000);
    EditMemoryForm& f = open(5);
    enter(kRxFrequency, "146.94");
    EXPECT_EQ(text(kTxFrequency), "145.400"); // nothing follows before the field is left
    ASSERT_TRUE(f.userFocus(kShift));
    EXPECT_EQ(text(kRxFrequency), "146.940");
    EXPECT_EQ(text(kTxFrequency), "146.340");
    click(kPlusButton);
    EXPECT_EQ(text(kTxFrequency), "147.540");
    EXPECT_FALSE(f.isEnabled(kTxFrequency));
    // Switching to a separate frequency keeps the one just calculated as a starting point and
    // opens the field for editing; from here on transmit no longer follows receive.
    click(kSeparateTxButton);
    EXPECT_EQ(text(kTxFrequency), "147.540");
    EXPECT_TRUE(f.isEnabled(kTxFrequency));
    // In 10 Hz units this is 14712340. The step of 500 Hz is 50 units, and the nearest multiple is
    // 14712350, shown as 147.1235.
    enter(kTxFrequency, "147.1234");
    ASSERT_TRUE(f.userFocus(kRxFrequency));
    EXPECT_EQ(text(kTxFrequency), "147.1235"); // rounded to 500 Hz
    // Without a receive frequency there is no transmit frequency either.
    enter(kRxFrequency, "");
    ASSERT_TRUE(f.userFocus(kShift));
    EXPECT_EQ(text(kRxFrequency), "");
    EXPECT_EQ(text(kTxFrequency), "");
    enter(kRxFrequency, "146.94");
    // The click alone is enough to bring in the receive frequency typed just before, with no
    // separate step to leave its field.
    click(kSimplexButton);
    EXPECT_EQ(text(kTxFrequency), "146.940");
    EXPECT_FALSE(f.isEnabled(kTxFrequency));
}

TEST_F(EditMemory, TheShiftBoxIsReadAtOnceAndRewrittenWhenAFrequencyFieldIsLeft) {
    // A bare number is taken as MHz or kHz by its size: 1.6 and 5 are MHz, 100 and 600 are kHz.
    // Transmit uses it at once, but the text stays as typed, since rewriting it under the user's
    // cursor would disturb the typing.
    const struct {
        const char* typed;
        const char* tx; // with Minus from 146.940
        const char* shown;
    } cases[] = {
        {"600", "146.340", "600 kHz"},
        {"1.6", "145.340", "1.600 MHz"},
        {"5", "141.940", "5 MHz"},
        {"100", "146.840", "100 kHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Program(work, 5, 14694000, kOffsetMinus, 500000);
        EditMemoryForm& f = open(5);
        type(kShift, c.typed);
        EXPECT_EQ(text(kTxFrequency), c.tx);
        EXPECT_EQ(text(kShift), c.typed);
        // The rewrite hangs on leaving a frequency field, so the focus goes into Receive and out
        // again. Going from the shift box to Receive would not be enough to show it.
        ASSERT_TRUE(f.userFocus(kRxFrequency));
        ASSERT_TRUE(f.userFocus(kPageCode));
        EXPECT_EQ(text(kShift), c.shown);
    }
    Program(work, 5, 14694000, kOffsetPlus, 60000);
    open(5);
    choose(kShift, "1 MHz");
    EXPECT_EQ(text(kShift), "1 MHz");
    EXPECT_EQ(text(kTxFrequency), "147.940");
}

// A blank memory opens with the 2 m shift of 600 kHz. Minus or Plus for a 70 cm frequency puts
// the UHF shift in the field before OK, whichever comes first; a shift the user chose, the
// band memory's, or a programmed channel's own is kept.
TEST_F(EditMemory, MinusOrPlusOnSeventyCentimetresReplacesTheBlankChannelsTwoMetreShift) {
    const struct {
        const char* name;
        bool programmed;        // channel 5 holds 146.000 with Minus and 600 kHz
        const char* shiftPick;  // chosen in the shift box first, or null
        std::int32_t uhfMemory; // the UHF band memory's shift
        bool offsetFirst;       // Minus clicked before the frequency is typed
        const char* rx;
        const char* shift; // shown before OK
        const char* tx;
    } cases[] = {
        {"UHF, offset after", false, nullptr, 500000, false, "442.1", "5 MHz", "437.100"},
        {"UHF, offset first", false, nullptr, 500000, true, "442.1", "5 MHz", "437.100"},
        {"VHF", false, nullptr, 500000, false, "146.94", "600 kHz", "146.340"},
        {"UHF, 600 kHz picked", false, "600 kHz", 500000, false, "442.1", "600 kHz", "441.500"},
        {"UHF, 1 MHz picked", false, "1 MHz", 500000, false, "442.1", "1 MHz", "441.100"},
        {"UHF, band memory", false, nullptr, 160000, false, "442.1", "1.600 MHz", "440.500"},
        {"programmed", true, nullptr, 500000, false, "442.1", "600 kHz", "441.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeNewDocument(work);
        // Reset along with the document, because the OK of the previous case stored its shift in
        // the band memory and would change what the next one starts from.
        bands = BandMemory();
        bands[kBandUhf].shift = c.uhfMemory;
        if (c.programmed)
            Program(work, 5, k146_000, kOffsetMinus, 60000);
        EditMemoryForm& f = open(5);
        if (c.shiftPick)
            choose(kShift, c.shiftPick);
        if (c.offsetFirst)
            click(kMinusButton);
        enter(kRxFrequency, c.rx);
        // With Minus clicked first, the typed frequency takes effect when the field is left, so
        // the focus moves on. In the other order the click on Minus does that job.
        if (c.offsetFirst)
            ASSERT_TRUE(f.userFocus(kPageCode));
        else
            click(kMinusButton);
        EXPECT_EQ(text(kShift), c.shift);
        EXPECT_EQ(text(kTxFrequency), c.tx);
        ASSERT_EQ(ok(), kEditChanged);
        const ConstMemoryChannel stored = *ChannelAt(work, 5);
        EXPECT_EQ(stored.offsetDirection(), kOffsetMinus);
        // Compares the stored shift in the form shown to the user, so what stood in the box before
        // OK is also what was saved.
        EXPECT_EQ(FormatShift(stored.shiftOrTx()), c.shift);
    }
}

// Decoding needs encoding, so turning decode on turns encode on, and turning encode off drops
// both. DCS excludes the pair in either direction, whichever was clicked last. The saved mode
// follows from the boxes as they stand at OK.
TEST_F(EditMemory, ToneBoxesExcludeEachOther) {
    const struct {
        std::vector<int> clicks;
        bool encode, decode, dcs;
        int savedMode;
    } cases[] = {
        {{kRxDecode}, true, true, false, kToneEncodeDecode},
        {{kTxEncode}, true, false, false, kToneEncode},
        {{kRxDecode, kTxEncode}, false, false, false, kToneNone},
        {{kDcsEnable}, false, false, true, kToneDcs},
        {{kDcsEnable, kRxDecode}, true, true, false, kToneEncodeDecode},
        {{kRxDecode, kDcsEnable}, false, false, true, kToneDcs},
        {{kDcsEnable, kTxEncode}, true, false, false, kToneEncode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.clicks));
        MakeNewDocument(work);
        Program(work, 5, k146_000);
        EditMemoryForm& f = open(5);
        for (int id : c.clicks) {
            click(id);
        }
        EXPECT_EQ(f.isChecked(kTxEncode), c.encode);
        EXPECT_EQ(f.isChecked(kRxDecode), c.decode);
        EXPECT_EQ(f.isChecked(kDcsEnable), c.dcs);
        // The channel starts without a tone, so ending with none changes nothing. The comparison
        // gives 1 in that case, and kEditChanged - 1 is kEditUnchanged; this holds while the two
        // results are neighbours.
        EXPECT_EQ(ok(), kEditChanged - (c.savedMode == kToneNone));
        EXPECT_EQ(ChannelAt(work, 5)->toneMode(), c.savedMode);
    }
}

TEST_F(EditMemory, CancelAndCloseWriteNothing) {
    Program(work, 5, k146_000);
    // One snapshot serves both passes: if Cancel wrote anything, the comparison would fail there
    // and again after closing the window.
    const RadioDocument before = work;
    for (bool close : {false, true}) {
        EditMemoryForm& f = open(5);
        type(kRxFrequency, "147.0");
        type(kComment, "changed");
        click(kSkip);
        if (close) {
            f.userClose();
        } else {
            click(forms::kIdCancel);
        }
        EXPECT_EQ(f.result(), kEditCancelled);
        EXPECT_TRUE(work == before);
    }
}

// ---- The checks on OK --------------------------------------------------------------------

TEST_F(EditMemory, WhichReceiveFrequenciesEachChannelAccepts) {
    // A VFO takes the bands it belongs to, while Home and the memories take more and still refuse
    // gaps such as 200.0 and 830.0. The any-frequency option lifts the band check but not the size
    // limit: 1300 MHz is 130000000 in units of 10 Hz, nine digits where the record has room for
    // eight.
    const struct {
        int channel;
        const char* rx;
        bool allowAny;
        bool accepted;
    } cases[] = {
        {-2, "146.52", false, false},
        {5, "146.52", false, true},
        {-1, "146.52", false, true},
        {-1, "446.0", false, false},
        {-3, "851.0125", false, true},
        {-3, "146.52", false, false},
        {-4, "146.52", false, true},
        {-4, "446.0", false, true},
        {-4, "851.0125", false, true},
        {0, "446.0", false, true},
        {5, "200.0", false, false},
        {5, "830.0", false, false},
        {-2, "146.52", true, true},
        {5, "200.0", true, true},
        // More than the record's eight digits would be stored without its leading digit.
        {5, "1300", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " " + c.rx + (c.allowAny ? " any" : ""));
        MakeNewDocument(work);
        const RadioDocument before = work;
        EditMemoryForm& f = open(c.channel, {.allowAnyFrequency = c.allowAny});
        type(kRxFrequency, c.rx);
        if (c.accepted) {
            EXPECT_EQ(ok(), kEditChanged);
            EXPECT_TRUE(messages.shown().empty());
            continue;
        }
        // A refusal has to do four things together: keep the dialog open, show one message, move
        // the focus to the field at fault and leave the document untouched.
        EXPECT_EQ(ok(), -2);
        ASSERT_EQ(messages.shown().size(), 1u);
        const Message& m = messages.shown()[0].message;
        EXPECT_EQ(m.text, "A valid receive frequency is required");
        EXPECT_EQ(m.caption, "Zelmora");
        EXPECT_EQ(m.icon, MessageIcon::Stop);
        EXPECT_EQ(f.focusedControl(), kRxFrequency);
        EXPECT_TRUE(work == before);
    }
}

TEST_F(EditMemory, AnEmptyReceiveFieldClearsTheChannel) {
    const struct {
        int channel;
        bool programmed;
        const char* typed;
        int result;
        bool cleared;
    } cases[] = {
        {5, true, "", kEditChanged, true},     {5, true, "0", kEditChanged, true},
        {5, false, "", kEditUnchanged, false}, // blank: nothing to clear
        {1, true, "", kEditChanged, false},    // memory 1 is never cleared
        {71, true, "", kEditChanged, false},   {-1, true, "", kEditChanged, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " '" + c.typed + "'");
        MakeNewDocument(work);
        if (c.programmed) {
            Program(work, c.channel, k146_000, kOffsetPlus, 60000);
            work.setChannelComment(4, "note");
            SetChannelSkipped(work, c.channel, true);
        }
        // The expected document comes from ClearChannel itself, so the dialog must have the same
        // effect as that operation, including what it does to the name, the comment and the skip
        // mark. Where nothing is cleared, the typed page code must not have been stored either.
        RadioDocument expected = work;
        if (c.cleared) {
            ClearChannel(expected, c.channel);
        }
        open(c.channel);
        type(kRxFrequency, c.typed);
        type(kPageCode, "12"); // not checked: the clearing comes first
        EXPECT_EQ(ok(), c.result);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_TRUE(work == expected);
    }
}

TEST_F(EditMemory, TransmitMustBeAllowedToo) {
    // Transmit starts equal to receive, so the frequency typed next is the one thing wrong when OK
    // is pressed.
    Program(work, 5, 14694000, kOffsetSeparateTx, 14694000);
    EditMemoryForm& f = open(5);
    type(kTxFrequency, "200.0");
    EXPECT_EQ(ok(), -2);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].message.text, "A valid transmit frequency is required");
    EXPECT_EQ(messages.shown()[0].message.caption, "Zelmora");
    EXPECT_EQ(messages.shown()[0].message.icon, MessageIcon::Stop);
    EXPECT_EQ(f.focusedControl(), kTxFrequency);
    // Minus a shift that reaches 0 leaves no transmit frequency.
    Program(work, 5, 14694000, kOffsetMinus, 60000);
    // The option lets 0.6 MHz pass as a receive frequency, which is needed to get as far as the
    // transmit check: 60000 - 60000 is 0, and 0 means no frequency.
    open(5, {.allowAnyFrequency = true});
    type(kRxFrequency, "0.6");
    EXPECT_EQ(ok(), -2);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"A valid transmit frequency is required"});
}

TEST_F(EditMemory, A800MHzChannelRefusesTheFiveAndFifteenKilohertzSteps) {
    const struct {
        const char* step;
        bool accepted;
        std::uint8_t referenceBits; // byte 17
    } cases[] = {
        {"5 kHz", false, 0},
        {"15 kHz", false, 0},
        {"12.5 kHz", true, 0x03},
        {"25 kHz", true, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        MakeNewDocument(work);
        // The high half is filled beforehand so that the comparison below shows two things at
        // once: the dialog sets the low bits by the step, 0x03 for 12.5 kHz, and leaves the others
        // as they were.
        ChannelAt(work, 5)->bytes()[17] = 0xF0; // bits the dialog does not own
        EditMemoryForm& f = open(5);
        type(kRxFrequency, "851.0125");
        choose(kStep, c.step);
        if (!c.accepted) {
            EXPECT_EQ(ok(), -2);
            ASSERT_EQ(messages.shown().size(), 1u);
            const Message& m = messages.shown()[0].message;
            EXPECT_EQ(m.text, "Tune step for 800 MHz cannot be 5 or 15");
            EXPECT_EQ(m.caption, "Input Error");
            EXPECT_EQ(m.icon, MessageIcon::Stop);
            EXPECT_EQ(f.focusedControl(), kStep);
            continue;
        }
        EXPECT_EQ(ok(), kEditChanged);
        EXPECT_EQ(ChannelAt(work, 5)->bytes()[17], 0xF0 | c.referenceBits);
        EXPECT_EQ(ChannelAt(work, 5)->rxFrequency(), 85101250);
    }
    // The same steps are fine outside the 800 MHz band.
    open(6);
    type(kRxFrequency, "446.0");
    choose(kStep, "15 kHz");
    EXPECT_EQ(ok(), kEditChanged);
}

TEST_F(EditMemory, ThePageCodeIsThreeDigitsOrEmpty) {
    const struct {
        const char* typed;
        bool accepted;
        std::array<std::uint8_t, 3> stored;
    } cases[] = {
        {"12", false, {}},        {"12A", false, {}},       {"1234", false, {}},
        {"12 ", false, {}},       {"", true, {0, 0, 0}},    {"   ", true, {0, 0, 0}},
        {"705", true, {7, 0, 5}}, {"099", true, {0, 9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        Program(work, 5, k146_000);
        // A code that no accepted row uses, so each accepted row has to change the record, the
        // ones that store zeros included.
        ChannelAt(work, 5)->setPageCode({1, 2, 3});
        const RadioDocument before = work;
        EditMemoryForm& f = open(5);
        type(kPageCode, c.typed);
        if (!c.accepted) {
            EXPECT_EQ(ok(), -2);
            ASSERT_EQ(messages.shown().size(), 1u);
            const Message& m = messages.shown()[0].message;
            EXPECT_EQ(m.text, "DTMF Code must be three digits");
            EXPECT_EQ(m.caption, "Input Error");
            EXPECT_EQ(f.focusedControl(), kPageCode);
            EXPECT_TRUE(work == before);
            continue;
        }
        EXPECT_EQ(ok(), kEditChanged);
        EXPECT_EQ(ChannelAt(work, 5)->pageCode(), c.stored);
    }
}

TEST_F(EditMemory, AWideOffsetWarnsAndIsSaved) {
    open(3);
    // Transmit lies 440 - 145 = 295 MHz away from receive. The message informs and does not
    // refuse, so the dialog ends and the record is written with one message shown.
    type(kRxFrequency, "145.0");
    click(kSeparateTxButton);
    type(kTxFrequency, "440.0");
    EXPECT_EQ(ok(), kEditChanged);
    ASSERT_EQ(messages.shown().size(), 1u);
    const Message& m = messages.shown()[0].message;
    EXPECT_EQ(m.text,
              "Warning: Transmit offset greater than 99.95 Mhz is not supported by the FT-3000.");
    EXPECT_EQ(m.caption, "Zelmora");
    EXPECT_EQ(m.icon, MessageIcon::Information);
    const Bytes record = RecordBytes(work, 3);
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 9),
              (Bytes{0x14, 0x50, 0x00, 0x00, 0x44, 0x00, 0x00, 0x00, 0xC1}));
}

TEST_F(EditMemory, AnOffsetOfExactly99_95MHzIsNoWarning) {
    // The limit itself is allowed: 519.95 - 420.0 is exactly 99.95 MHz and stays silent, while
    // 520.0 makes it 100. The comparison needs whole 10 Hz units, since a rounding error in
    // floating point could tip the first case over.
    for (const auto& [tx, warned] : {std::pair{"519.95", false}, std::pair{"520.0", true}}) {
        SCOPED_TRACE(tx);
        open(3);
        type(kRxFrequency, "420.0");
        click(kSeparateTxButton);
        type(kTxFrequency, tx);
        EXPECT_EQ(ok(), kEditChanged);
        EXPECT_EQ(messages.shown().size(), warned ? 1u : 0u);
    }
}

TEST_F(EditMemory, TheFirstFailingCheckSpeaks) {
    // The checks run in the order receive, transmit, offset warning, step, page code, and the
    // first refusal ends them. The page code "1" is wrong in every row, so it is reported just
    // where all the earlier checks pass. The warning does not stop the sequence, which is why two
    // texts can appear.
    const struct {
        const char* name;
        const char* rx;
        const char* tx; // typed with TX Frequency
        const char* step;
        const char* pageCode;
        std::vector<std::string> texts;
        int focus;
    } cases[] = {
        {"receive before transmit",
         "200.0",
         "300.0",
         "5 kHz",
         "1",
         {"A valid receive frequency is required"},
         kRxFrequency},
        {"transmit before step",
         "851.0",
         "200.0",
         "5 kHz",
         "1",
         {"A valid transmit frequency is required"},
         kTxFrequency},
        {"warning, then step",
         "851.0",
         "146.0",
         "15 kHz",
         "1",
         {"Warning: Transmit offset greater than 99.95 Mhz is not supported by the FT-3000.",
          "Tune step for 800 MHz cannot be 5 or 15"},
         kStep},
        {"step before page code",
         "851.0",
         "851.0",
         "5 kHz",
         "1",
         {"Tune step for 800 MHz cannot be 5 or 15"},
         kStep},
        {"warning, then page code",
         "146.0",
         "446.0",
         "5 kHz",
         "1",
         {"Warning: Transmit offset greater than 99.95 Mhz is not supported by the FT-3000.",
          "DTMF Code must be three digits"},
         kPageCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeNewDocument(work);
        const RadioDocument before = work;
        EditMemoryForm& f = open(5);
        type(kRxFrequency, c.rx);
        click(kSeparateTxButton);
        type(kTxFrequency, c.tx);
        choose(kStep, c.step);
        type(kPageCode, c.pageCode);
        EXPECT_EQ(ok(), -2);
        EXPECT_EQ(shownTexts(), c.texts);
        EXPECT_EQ(f.focusedControl(), c.focus);
        // The warning has been shown in some rows by now, but nothing may be written until the
        // last check has passed. A form that stored fields as it checked them would fail here.
        EXPECT_TRUE(work == before);
    }
}

// ---- What OK writes ----------------------------------------------------------------------

TEST_F(EditMemory, OkWritesEveryFieldAndKeepsTheBitsItDoesNotOwn) {
    Program(work, 5, k146_000);
    const MemoryChannel r = *ChannelAt(work, 5);
    // These bits are set by hand to values a new document does not have. If OK built the record
    // from nothing instead of changing the existing one, they would be lost; the expected bytes
    // below still hold 0x5A, 0x77 and the high bits of 0xFA.
    r.bytes()[8] |= 0x08;  // not used
    r.bytes()[9] |= 0x10;  // not used
    r.bytes()[10] = 0x5A;  // not interpreted
    r.bytes()[16] |= 0xF8; // bits 3-7 not used
    r.bytes()[23] = 0x77;
    open(5);
    type(kRxFrequency, "446.1");
    click(kMinusButton);
    type(kShift, "5");
    choose(kTone, "100.0");
    click(kRxDecode);
    choose(kDcsCode, "754");
    choose(kPagingMode, "Page");
    type(kPageCode, "705");
    choose(kStep, "12.5 kHz");
    choose(kPower, "Low 3");
    type(kAlphaTag, "ab,cd");
    click(kAlphaEnable);
    click(kAmMode);
    click(kPriority);
    click(kBaud9600);
    type(kComment, "Café Ω");
    EXPECT_EQ(ok(), kEditChanged);
    EXPECT_EQ(RecordBytes(work, 5),
              (Bytes{0x44, 0x61, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x7D, 0xDA, 0x5A, 0x0C,
                     0x67, 0x07, 0x00, 0x05, 0xFA, 0x03, 60,   61,   36,   62,   63,   0x77}));
    EXPECT_EQ(work.channelName(4), "ab,cd");
    // The comment is stored in a single-byte character set: é fits as 0xE9, while Ω has no place
    // in it and becomes a question mark.
    EXPECT_EQ(work.channelComment(4), "Caf\xE9 ?");
}

TEST_F(EditMemory, OkAgainWithoutChangesEndsUnchanged) {
    open(5);
    type(kRxFrequency, "446.0");
    click(kPlusButton);
    type(kAlphaTag, "RPT");
    type(kComment, "club");
    click(kSkip);
    EXPECT_EQ(ok(), kEditChanged);
    const RadioDocument saved = work;
    // The form loads what the last OK stored and writes it back. Each field has to survive that
    // round trip exactly, or looking at a channel and pressing OK would mark the document as
    // changed.
    open(5);
    EXPECT_EQ(ok(), kEditUnchanged);
    EXPECT_TRUE(work == saved);

    // Only Skip on scan: the bitmap and the record's copy stay equal.
    open(5);
    // The first save left Skip on, so this click turns it off and the one in the next dialog turns
    // it on again. The mark is kept in two places, and both have to follow in both directions.
    click(kSkip);
    EXPECT_EQ(ok(), kEditChanged);
    EXPECT_FALSE(IsChannelSkipped(work, 5));
    EXPECT_FALSE(ChannelAt(work, 5)->skipCopy());
    open(5);
    click(kSkip);
    EXPECT_EQ(ok(), kEditChanged);
    EXPECT_TRUE(IsChannelSkipped(work, 5));
    EXPECT_TRUE(ChannelAt(work, 5)->skipCopy());

    // Only the comment, and only Mask.
    open(5);
    type(kComment, "club 2");
    EXPECT_EQ(ok(), kEditChanged);
    EXPECT_EQ(work.channelComment(4), "club 2");
    open(5);
    click(kMask);
    EXPECT_EQ(ok(), kEditChanged);
    // Mask takes the memory out of use but leaves it programmed, so its contents stay and
    // unmasking can bring it back.
    EXPECT_FALSE(IsChannelInUse(work, 5));
    EXPECT_TRUE(ChannelAt(work, 5)->programmed());
}

// The small z is stored as code 85, which reads back as "?": OK on a tag left as shown must not
// store the "?" over it. A tag the user types is stored as typed.
TEST_F(EditMemory, ATagWithASmallZLeftAsShownKeepsItsCodes) {
    open(5);
    type(kRxFrequency, "146.52");
    type(kAlphaTag, "Suzy");
    EXPECT_EQ(ok(), kEditChanged);
    constexpr std::uint8_t kSmallZ = 85;
    // The z is the third letter, at index 2. The name list beside the record keeps the letters as
    // typed, so the real spelling is still known there even though the code reads back as a
    // question mark.
    ASSERT_EQ(ChannelAt(work, 5)->alphaTagCodes()[2], kSmallZ);
    ASSERT_EQ(work.channelName(4), "Suzy");
    const RadioDocument saved = work;

    open(5);
    EXPECT_EQ(text(kAlphaTag), "Su?y");
    EXPECT_EQ(ok(), kEditUnchanged);
    EXPECT_TRUE(work == saved);

    // A name that no longer spells the stored codes follows the tag as shown.
    work.setChannelName(4, "Other");
    open(5);
    // The codes in the record stay as they are and the result is unchanged, although the name in
    // the list is rewritten to match the tag as shown.
    EXPECT_EQ(ok(), kEditUnchanged);
    EXPECT_EQ(ChannelAt(work, 5)->alphaTagCodes()[2], kSmallZ);
    EXPECT_EQ(work.channelName(4), "Su?y");

    open(5);
    type(kAlphaTag, "SUZY");
    EXPECT_EQ(ok(), kEditChanged);
    // The record pads the tag with a blank to its five places; the name list keeps it without the
    // padding.
    EXPECT_EQ(ChannelAt(work, 5)->alphaTag(), "SUZY ");
    EXPECT_EQ(work.channelName(4), "SUZY");
}

TEST_F(EditMemory, OnePriorityMemory) {
    // Four memories with priority at once is a state the dialog would not produce. Saving memory 9
    // has to clear the other three wherever they lie, so the numbers include one near each end of
    // the range.
    for (int n : {2, 9, 40, 70}) {
        Program(work, n, k146_000);
        ChannelAt(work, n)->setPriority(true);
    }
    ChannelAt(work, 0)->setPriority(true); // Home and the scan limits are not memories
    ChannelAt(work, 71)->setPriority(true);
    EditMemoryForm& f = open(9);
    EXPECT_TRUE(f.isChecked(kPriority));
    type(kRxFrequency, "147.0");
    EXPECT_EQ(ok(), kEditChanged);
    for (int n = 1; n <= 70; ++n) {
        EXPECT_EQ(ChannelAt(work, n)->priority(), n == 9) << n;
    }
    EXPECT_TRUE(ChannelAt(work, 0)->priority());
    EXPECT_TRUE(ChannelAt(work, 71)->priority());
    // Home never takes or gives the priority bit.
    open(0);
    type(kRxFrequency, "147.5");
    EXPECT_EQ(ok(), kEditChanged);
    EXPECT_TRUE(ChannelAt(work, 0)->priority());
    EXPECT_TRUE(ChannelAt(work, 9)->priority());
}

TEST_F(EditMemory, BandMemoryRemembersTheLastSaveOfEachBand) {
    open(10);
    type(kRxFrequency, "446.0");
    click(kPlusButton);
    type(kShift, "1.6");
    choose(kStep, "12.5 kHz");
    choose(kTone, "100.0");
    choose(kPower, "Low 2");
    EXPECT_EQ(ok(), kEditChanged);
    // The save of 446.0 stores shift, step, tone and power in the UHF entry alone: 1.6 MHz is
    // 160000, 12.5 kHz is index 2, tone 100.0 is index 12 and Low 2 is index 2. The other two
    // bands keep their initial values.
    EXPECT_EQ(bands[kBandUhf], (BandMemoryEntry{160000, 2, 12, 2}));
    EXPECT_EQ(bands[kBandVhf], BandMemory::kInitial[kBandVhf]);
    EXPECT_EQ(bands[kBand800], BandMemory::kInitial[kBand800]);

    // A simplex channel has no shift of its own, so on opening the box shows the one remembered
    // for the band of its frequency.
    Program(work, 11, 44200000, kOffsetSimplex, 0);
    open(11);
    EXPECT_EQ(text(kShift), "1.600 MHz");
    open(12); // blank: the VHF entry
    EXPECT_EQ(text(kShift), "600 kHz");
    EXPECT_EQ(text(kStep), "5 kHz");
    EXPECT_EQ(text(kTone), "88.5");

    // An OK that changes nothing leaves the band memory alone, whatever the shift box says
    // (a separate transmit frequency does not store it).
    Program(work, 13, 44200000, kOffsetSeparateTx, 44700000);
    open(13);
    type(kShift, "5");
    EXPECT_EQ(ok(), kEditUnchanged);
    EXPECT_EQ(bands[kBandUhf], (BandMemoryEntry{160000, 2, 12, 2}));

    // A blank channel stored as 70 cm simplex keeps the band's shift: its 600 kHz was only the
    // 2 m entry shown on opening. The next blank 70 cm repeater still gets the band's shift.
    open(14);
    type(kRxFrequency, "446.5");
    choose(kPower, "Low 1");
    EXPECT_EQ(ok(), kEditChanged);
    // Step 0, tone 8 and power 1 come from this save, the first two being the defaults a blank
    // memory opened with. The shift alone is held back and stays at 160000.
    EXPECT_EQ(bands[kBandUhf], (BandMemoryEntry{160000, 0, 8, 1}));
    open(15);
    enter(kRxFrequency, "442.1");
    click(kMinusButton);
    EXPECT_EQ(text(kShift), "1.600 MHz");
}

TEST_F(EditMemory, TheSubVfoTakesEveryBand) {
    for (const char* rx : {"146.52", "446.0", "851.0125"}) {
        SCOPED_TRACE(rx);
        MakeNewDocument(work);
        const bool inUseBefore = IsChannelInUse(work, -4);
        open(-4);
        type(kRxFrequency, rx);
        // 5 and 15 kHz are refused at 851.0125, so a step is chosen that all three frequencies
        // accept.
        choose(kStep, "12.5 kHz");
        EXPECT_EQ(ok(), kEditChanged);
        EXPECT_EQ(ChannelAt(work, -4)->rxFrequency(),
                  RoundFrequency(ParseFrequency(std::string(rx))));
        // The in-use mark belongs to memories and scan limits; saving a VFO must leave it as it
        // was, whichever way the new document has it.
        EXPECT_EQ(IsChannelInUse(work, -4), inUseBefore);
    }
}

TEST_F(EditMemory, AScanLimitKeepsItsMaskButHasNoTextEntries) {
    const RadioDocument fresh = work;
    open(75);
    EXPECT_EQ(text(kComment), "");
    click(kMask);
    type(kAlphaTag, "LOW");
    EXPECT_EQ(ok(), kEditChanged);
    EXPECT_FALSE(IsChannelInUse(work, 75));
    // Names exist for the 70 memories, in slots 0 to 69. Channel 75 would work out to slot 74,
    // past the end, so the tag typed above may go into the record but must not reach any name.
    for (int slot = 0; slot < 70; ++slot) {
        EXPECT_EQ(work.channelName(slot), fresh.channelName(slot));
    }
}

} // namespace
} // namespace zelmora::channels
