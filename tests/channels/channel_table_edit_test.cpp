// An edit in a cell of the channel table is the change the edit dialog makes for the same
// field: the same document byte for byte, the same messages with their captions, the same
// band memory. Fill applies one value to many rows as one step, naming each refusal.

#include "channels/channel_table_actions.h"
#include "channels/channel_table_edit.h"
#include "channels/edit_memory_form.h"
#include "channels/edit_memory_template.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "session/documents.h"
#include "tests/channels/channel_table_run.h"
#include "tests/support/channel_documents.h"

#include <functional>
#include <gtest/gtest.h>

namespace zelmora::channels {
namespace {

using testing::TableRun;

using namespace edit_id;

// The dialog as a user drives it: type into a field and leave it, choose, check.
class DialogUser {
public:
    // Keeps only a reference, so the form must outlive this object; ThroughTheDialog declares the
    // form first for that reason.
    explicit DialogUser(EditMemoryForm& form) : form_(form) {}
    // Focus has to come before typing. The helpers return void because a failed ASSERT returns
    // from the function it stands in; it ends this helper only, and the case's remaining steps
    // still run.
    void enter(int id, const char* text) {
        ASSERT_TRUE(form_.userFocus(id));
        ASSERT_TRUE(form_.userType(id, QString::fromUtf8(text)));
    }
    void choose(int id, const char* item) {
        // indexOf gives -1 for an item the list does not offer. The check below stops there and
        // names the item, so -1 never reaches userChoose.
        const int index = static_cast<int>(form_.items(id).indexOf(QString::fromUtf8(item)));
        ASSERT_GE(index, 0) << item;
        ASSERT_TRUE(form_.userChoose(id, index));
    }
    void check(int id, bool on) {
        // A click toggles the box, so it is sent only when the state differs. Cases can then name
        // the state they want without knowing how the sample memory starts.
        if (form_.isChecked(id) != on) {
            ASSERT_TRUE(form_.userClick(id));
        }
    }
    void click(int id) { ASSERT_TRUE(form_.userClick(id)); }

private:
    EditMemoryForm& form_;
};

// The part of a message that is compared: text and caption. Two vectors of these are equal only if
// the count and the order of the messages match as well.
struct Shown {
    std::string text;
    std::string caption;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> ShownOf(const CollectingMessageSink& sink) {
    std::vector<Shown> shown;
    for (const auto& s : sink.shown()) {
        shown.push_back({s.message.text, s.message.caption});
    }
    return shown;
}

// The document after the dialog, opened on `channel`, was driven by `use` and OK pressed,
// with the bank cursors checked as the channel list's OK does; the messages it showed.
struct DialogResult {
    // Equal to the starting document when OK left the dialog open.
    RadioDocument document;
    BandMemory bands;
    std::vector<Shown> shown;
};
// Works on its own copy of `start` and on empty band memory, so each call is independent of the
// others. Returns the state after OK, whether the dialog accepted the input or not.
DialogResult ThroughTheDialog(const RadioDocument& start, int channel,
                              const std::function<void(DialogUser&)>& use) {
    DialogResult result{start, {}, {}};
    // Declared before the form, which is given its address, so that it is destroyed after the
    // form.
    CollectingMessageSink sink;
    forms::FormHost host; // outlives the form, which tells it when it ends
    EditMemoryForm form(result.document, channel, result.bands, {});
    form.setMessages(&sink);
    form.open(&host);
    DialogUser user(form);
    use(user);
    // The click is not asserted, since in a refused case OK leaves the form open. Whether it ended
    // is read from the form below.
    form.userClick(forms::kIdOk);
    // The cursors are checked only after an accepted OK. Without this step the dialog's document
    // could differ from the table's in the bank cursors alone.
    if (form.hasEnded() && form.result() > 0) {
        CheckBankCursors(result.document);
    }
    // The form edits result.document directly, so whatever it wrote before the refusal is dropped
    // here. Band memory and messages are kept as they are and still take part in the comparison.
    if (!form.hasEnded()) {
        result.document = start; // the dialog stays open: nothing written
    }
    result.shown = ShownOf(sink);
    return result;
}

// One edit described twice: `value` is the text put into the table cell, `dialog` the steps that
// should have the same effect in the form. `refused` is the outcome expected of the cell edit, and
// defaults to false so that only refused cases spell it out.
struct Case {
    const char* name;
    int channel;
    TableColumn column;
    const char* value;
    std::function<void(DialogUser&)> dialog;
    bool refused = false;
};

// Memories 1 to 10 programmed (1 UHF minus, 2 800 MHz plus, 3 VHF separate transmit, 4 UHF
// simplex with tone encode, 5 800 MHz minus ...), memory 20 empty.
TEST(ChannelTableEdit, AnEditInEachColumnIsWhatTheEditDialogMakesOfIt) {
    const RadioDocument start = testing::ChannelDocument(10);
    // Positive channels are memories and negative ones VFOs. The same text can have different
    // outcomes by channel: 146.52 is refused on -2 but accepted on -4. For the overlong name the
    // dialog types the five characters LONGN, which is what the cell must make of LONGNAME.
    const Case cases[] = {
        {"receive", 4, TableColumn::Receive, "146.52",
         [](DialogUser& u) { u.enter(kRxFrequency, "146.52"); }},
        {"receive in kHz", 1, TableColumn::Receive, "445125 kHz",
         [](DialogUser& u) { u.enter(kRxFrequency, "445125 kHz"); }},
        {"receive outside the bands", 4, TableColumn::Receive, "52.525",
         [](DialogUser& u) { u.enter(kRxFrequency, "52.525"); }, true},
        {"receive outside the VFO's band", -2, TableColumn::Receive, "146.52",
         [](DialogUser& u) { u.enter(kRxFrequency, "146.52"); }, true},
        {"receive on the Sub VFO", -4, TableColumn::Receive, "146.52",
         [](DialogUser& u) { u.enter(kRxFrequency, "146.52"); }},
        {"an empty memory is programmed with the defaults", 20, TableColumn::Receive, "146.52",
         [](DialogUser& u) { u.enter(kRxFrequency, "146.52"); }},
        {"an empty receive clears the memory", 4, TableColumn::Receive, "",
         [](DialogUser& u) { u.enter(kRxFrequency, ""); }},
        {"offset", 4, TableColumn::Offset, "Minus", [](DialogUser& u) { u.click(kMinusButton); }},
        {"offset to a transmit frequency", 1, TableColumn::Offset, "TX Frequency",
         [](DialogUser& u) { u.click(kSeparateTxButton); }},
        {"shift", 1, TableColumn::ShiftTx, "1.6", [](DialogUser& u) { u.enter(kShift, "1.6"); }},
        {"shift in kHz", 1, TableColumn::ShiftTx, "600",
         [](DialogUser& u) { u.enter(kShift, "600"); }},
        {"transmit frequency", 3, TableColumn::ShiftTx, "150.5",
         [](DialogUser& u) { u.enter(kTxFrequency, "150.5"); }},
        {"transmit outside the bands", 3, TableColumn::ShiftTx, "52.0",
         [](DialogUser& u) { u.enter(kTxFrequency, "52.0"); }, true},
        {"transmit far off warns and is kept", 3, TableColumn::ShiftTx, "300.000",
         [](DialogUser& u) { u.enter(kTxFrequency, "300.000"); }},
        {"tone encode and decode", 1, TableColumn::Tone, "100.0 ED",
         [](DialogUser& u) {
             // One cell text stands for three dialog steps: the tone, then E for encode and D for
             // decode.
             u.choose(kTone, "100.0");
             u.check(kTxEncode, true);
             u.check(kRxDecode, true);
         }},
        {"tone off", 4, TableColumn::Tone, "88.5",
         [](DialogUser& u) {
             // A tone without letters means encode off. Memory 4 starts with encode on, so the box
             // really has to be cleared here.
             u.choose(kTone, "88.5");
             u.check(kTxEncode, false);
         }},
        {"DCS on", 5, TableColumn::Dcs, "023 On",
         [](DialogUser& u) {
             // "023 On" sets the code and the enable box together. The "754" case below gives a
             // code alone, and its dialog steps leave the box untouched.
             u.choose(kDcsCode, "023");
             u.check(kDcsEnable, true);
         }},
        {"DCS code alone", 1, TableColumn::Dcs, "754",
         [](DialogUser& u) { u.choose(kDcsCode, "754"); }},
        {"step", 1, TableColumn::Step, "12.5 kHz",
         [](DialogUser& u) { u.choose(kStep, "12.5 kHz"); }},
        {"step refused at 800 MHz", 2, TableColumn::Step, "5 kHz",
         [](DialogUser& u) { u.choose(kStep, "5 kHz"); }, true},
        {"power", 1, TableColumn::Power, "High", [](DialogUser& u) { u.choose(kPower, "High"); }},
        {"paging", 1, TableColumn::Paging, "Code Squelch",
         [](DialogUser& u) { u.choose(kPagingMode, "Code Squelch"); }},
        {"name", 1, TableColumn::Name, "HOME2", [](DialogUser& u) { u.enter(kAlphaTag, "HOME2"); }},
        {"name cut to the field", 1, TableColumn::Name, "LONGNAME",
         [](DialogUser& u) { u.enter(kAlphaTag, "LONGN"); }},
        {"name of a VFO", -1, TableColumn::Name, "ABC",
         [](DialogUser& u) { u.enter(kAlphaTag, "ABC"); }},
        {"display", 1, TableColumn::Display, "On",
         [](DialogUser& u) { u.check(kAlphaEnable, true); }},
        {"skip", 1, TableColumn::Skip, "On", [](DialogUser& u) { u.check(kSkip, true); }},
        {"skip off", 6, TableColumn::Skip, "Off", [](DialogUser& u) { u.check(kSkip, false); }},
        {"mask", 3, TableColumn::Mask, "On", [](DialogUser& u) { u.check(kMask, true); }},
        {"mask of a scan limit", 71, TableColumn::Mask, "On",
         [](DialogUser& u) { u.check(kMask, true); }},
        {"AM", 2, TableColumn::Am, "On", [](DialogUser& u) { u.check(kAmMode, true); }},
        {"priority taken from the others", 4, TableColumn::Priority, "On",
         [](DialogUser& u) { u.check(kPriority, true); }},
        {"comment", 2, TableColumn::Comment, "net \xc3\xa9t\xc3\xa9",
         [](DialogUser& u) { u.enter(kComment, "net \xc3\xa9t\xc3\xa9"); }},
    };
    // Each case starts from fresh copies of the document and band memory, so the order of the
    // cases does not matter and one edit cannot hide another's effect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument table = start;
        BandMemory tableBands;
        const CellEditOutcome outcome = ApplyCellValue(
            table, c.channel, c.column, QString::fromUtf8(c.value), tableBands, false);
        // The cell edit returns its messages instead of showing them. Passing them through the
        // same kind of sink lets ShownOf reduce both sides alike.
        CollectingMessageSink tableSink;
        for (const Message& message : outcome.messages) {
            tableSink.show(message);
        }
        const DialogResult dialog = ThroughTheDialog(start, c.channel, c.dialog);
        EXPECT_EQ(outcome.refused, c.refused);
        // When the dialog stayed open its document is `start`, so for those cases this also proves
        // that the refused cell edit wrote nothing.
        EXPECT_EQ(table, dialog.document);
        EXPECT_EQ(ShownOf(tableSink), dialog.shown);
        // The flag is held against the real difference, so an edit may not report a change that
        // left the document equal, nor hide one.
        EXPECT_EQ(outcome.changed, table != start);
        EXPECT_TRUE(tableBands == dialog.bands);
    }
}

// What the dialog would read as an empty field (and so clear the memory) is refused.
TEST(ChannelTableEdit, AReceiveFrequencyThatIsNoNumberIsRefusedNotCleared) {
    const RadioDocument start = testing::ChannelDocument(5);
    // No digits at all, a unit without a number, and a number behind a stray letter. Only truly
    // empty text clears a memory, as a case in the test above shows.
    for (const char* text : {"abc", "MHz", "x146.52"}) {
        SCOPED_TRACE(text);
        RadioDocument document = start;
        BandMemory bands;
        const CellEditOutcome outcome = ApplyCellValue(document, 4, TableColumn::Receive,
                                                       QString::fromLatin1(text), bands, false);
        EXPECT_TRUE(outcome.refused);
        // Fatal, because the lines below index the first message.
        ASSERT_EQ(outcome.messages.size(), 1u);
        EXPECT_EQ(outcome.messages[0].text, "A valid receive frequency is required");
        EXPECT_EQ(outcome.messages[0].caption, "Zelmora");
        EXPECT_EQ(document, start);
    }
}

TEST(ChannelTableEdit, EachEditIsOneStepNamedAfterTheCell) {
    const RadioDocument start = testing::ChannelDocument(10);
    TableRun run(start);
    // Channel 5 appears as 1-05 in the step's name, followed by the column.
    EXPECT_TRUE(run.actions.editCell(5, TableColumn::Tone, QStringLiteral("88.5 ED")));
    EXPECT_EQ(run.documents.history.undoName(), "Edit 1-05 Tone");
    EXPECT_TRUE(run.documents.state.Modified);
    // Memory 2 is on 800 MHz, where a 5 kHz step is not allowed, so the call returns false and
    // shows one message.
    EXPECT_FALSE(run.actions.editCell(2, TableColumn::Step, QStringLiteral("5 kHz")));
    ASSERT_EQ(run.messages.shown().size(), 1u);
    EXPECT_EQ(run.messages.shown()[0].message.caption, "Input Error");
    EXPECT_EQ(run.documents.history.undoName(), "Edit 1-05 Tone"); // a refusal is no step
    // A single undo must lead back to the start, which also shows that the refused edit left
    // nothing on the history.
    ASSERT_TRUE(run.documents.undo());
    EXPECT_EQ(run.documents.currentDocument, start);
}

// Ctrl+Enter: each row gets the value as if typed into it; refusals are named by row, the
// others change, all in one step.
TEST(ChannelTableEdit, FillChangesEachSelectedRowAndNamesEachRefusal) {
    const RadioDocument start = testing::ChannelDocument(10);
    TableRun run(start);
    // Memories 2 and 5 are on 800 MHz and refuse 15 kHz, so of five rows three change, and that is
    // the number returned.
    EXPECT_EQ(run.actions.fill({1, 2, 3, 5, -1}, TableColumn::Step, QStringLiteral("15 kHz")), 3);
    // Both refusals arrive in one message, a line per row in the order of the selection.
    ASSERT_EQ(run.messages.shown().size(), 1u);
    EXPECT_EQ(run.messages.shown()[0].message.text,
              "1-02: Tune step for 800 MHz cannot be 5 or 15\n"
              "1-05: Tune step for 800 MHz cannot be 5 or 15");
    EXPECT_EQ(run.messages.shown()[0].message.caption, "Input Error");
    // The name counts the rows that changed, 3, not the 5 selected.
    EXPECT_EQ(run.documents.history.undoName(), "Edit 3 channels Step");
    RadioDocument expected = start;
    // The expected document is built from single cell edits on the accepted rows, which ties fill
    // to the behaviour the first test compares with the dialog. Only documents are compared here,
    // so each row can use a throwaway band memory.
    for (const int channel : {1, 3, -1}) {
        BandMemory bands;
        ApplyCellValue(expected, channel, TableColumn::Step, QStringLiteral("15 kHz"), bands,
                       false);
    }
    EXPECT_EQ(run.documents.currentDocument, expected);
    // One undo takes back all three rows together.
    ASSERT_TRUE(run.documents.undo());
    EXPECT_EQ(run.documents.currentDocument, start);
    // A column that does not apply to a row leaves it alone.
    run.messages.clear();
    // Only memory 1 takes the comment, so the count is 1. Rows 71 and 0 are passed over, which is
    // not the same as being refused.
    EXPECT_EQ(run.actions.fill({1, 71, 0}, TableColumn::Comment, QStringLiteral("x")), 1);
    // Skipped rows produce no message. This holds only because the earlier refusal was cleared
    // from the sink first.
    EXPECT_TRUE(run.messages.shown().empty());
}

} // namespace
} // namespace zelmora::channels
