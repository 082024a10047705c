/*
 * Translates the text of one cell into a ChannelEdit and runs it through the model's typing and
 * storing steps. ApplyCellValue first checks that the cell takes edits, then BuildEdit reads the
 * text, TypeChannelEdit works the edit into the channel and ApplyChannelEdit stores it. A refusal
 * at one step ends the path before the next. Messages gather in the outcome, and the bank cursors
 * are checked only after a real change.
 */
#include "channels/channel_table_edit.h"

#include "model/bank_table.h"
#include "model/channel_edit.h"
#include "model/channel_fields.h"
#include "model/channel_numbering.h"
#include "model/memory_channel.h"

#include <string>

namespace zelmora::channels {
namespace {

// Tone items come in threes (the tone alone, encode, encode and decode), DCS items in twos
// (the code alone, switched on).
constexpr int kToneItemsPerTone = 3;
// Both constants must match the number of items ListItems writes for each tone and each code.
constexpr int kDcsItemsPerCode = 2;

// Gives the refusals made here the application's caption and the stop icon.
Message Refusal(std::string text) {
    return {std::move(text), std::string(kZelmoraCaption), MessageIcon::Stop};
}

// What a field of the dialog keeps of a typed text: it takes no more than its limit.
std::string Typed(const QString& value, int limit) {
    // A limit of 0 or less means no limit. The cut counts QString characters before the conversion
    // to UTF-8, so a letter that takes two bytes still counts once.
    return (limit > 0 ? value.left(limit) : value).toStdString();
}

// When `refusal` is set, `edit` is incomplete and must not be applied.
struct Built {
    ChannelEdit edit;
    std::optional<Message> refusal;
};

// Fills only the fields that belong to the column, plus the tone or DCS switches that the choice
// turns off. It reads the document but changes nothing.
Built BuildEdit(const RadioDocument& document, int channel, TableColumn column,
                const QString& value, const BandMemory& bandMemory) {
    Built built;
    ChannelEdit& edit = built.edit;
    // Only the exact text "On" checks a box; anything else, "on" included, unchecks it.
    const bool on = value == QStringLiteral("On");
    // The match is exact and case-sensitive, and a text not found gives -1 and a refusal. Columns
    // without a list take 0, which passes the test and is not used.
    const int item = EditorOf(column) == CellEditor::List ? ListItems(column).indexOf(value) : 0;
    if (item < 0) {
        built.refusal = Refusal("'" + value.toStdString() + "' is not in the list of " +
                                ColumnTitle(column).toStdString());
        return built;
    }
    switch (column) {
    case TableColumn::Memory:
        break;
    case TableColumn::Receive: {
        // Blanks are trimmed before the cut, so leading ones do not use up the field's length.
        const std::string text = Typed(value.trimmed(), kFrequencyFieldChars);
        // A text that is no number would read as an empty field, which clears the memory.
        if (!text.empty() && !IsDecimalWithUnit(text)) {
            built.refusal = Refusal("A valid receive frequency is required");
            return built;
        }
        edit.rx = ReadFrequencyText(text);
        break;
    }
    case TableColumn::ShiftTx: {
        const std::string text = Typed(value.trimmed(), kFrequencyFieldChars);
        // The same column holds a transmit frequency or a shift, so the direction the channel
        // shows now decides which field the text goes to.
        const bool separate =
            ShowChannel(document, channel, bandMemory).direction == kOffsetSeparateTx;
        if (separate) {
            edit.tx = ReadFrequencyText(text);
        } else {
            edit.shift = ReadShiftText(text);
        }
        break;
    }
    case TableColumn::Offset:
        edit.offset = item;
        break;
    case TableColumn::Tone: {
        // Reverses the order of ListItems: item 14 gives mode 14 % 3 = 2 and tone 14 / 3 = 4, thus
        // tone 4 with encode and decode.
        const int mode = item % kToneItemsPerTone;
        edit.tone = item / kToneItemsPerTone;
        edit.encode = mode != 0;
        edit.decode = mode == 2;
        // A tone without a mark leaves the DCS switch as it was, so the tone can be changed while
        // DCS stays on.
        if (mode != 0) {
            edit.dcsEnable = false; // as TX Encode unchecks the DCS box
        }
        break;
    }
    case TableColumn::Dcs: {
        // Item 7 gives 7 % 2 = 1 and 7 / 2 = 3, thus code 3 switched on. Item 6 is the same code
        // switched off, which leaves the tone boxes alone.
        const bool enable = item % kDcsItemsPerCode != 0;
        edit.dcs = item / kDcsItemsPerCode;
        edit.dcsEnable = enable;
        if (enable) {
            edit.encode = false; // as the DCS box unchecks the tone boxes
            edit.decode = false;
        }
        break;
    }
    case TableColumn::Step:
        edit.step = item;
        break;
    case TableColumn::Power:
        edit.power = item;
        break;
    case TableColumn::Paging:
        edit.paging = item;
        break;
    case TableColumn::Name:
        edit.alpha = Typed(value, FieldInfo(ChannelField::Alpha).typedLimit);
        break;
    case TableColumn::Comment:
        edit.comment = Typed(value, kCommentFieldChars);
        break;
    case TableColumn::Display:
        edit.alphaDisplay = on;
        break;
    case TableColumn::Skip:
        edit.skip = on;
        break;
    case TableColumn::Mask:
        edit.mask = on;
        break;
    case TableColumn::Am:
        edit.am = on;
        break;
    case TableColumn::Priority:
        edit.priority = on;
        break;
    }
    return built;
}

} // namespace

CellEditOutcome ApplyCellValue(RadioDocument& document, int channel, TableColumn column,
                               const QString& value, BandMemory& bandMemory,
                               bool allowAnyFrequency) {
    CellEditOutcome outcome;
    // Refuses without a message, so the caller has only the flag to go by.
    if (!ChannelAt(document, channel) || !CellEditable(document, channel, column)) {
        outcome.refused = true;
        return outcome;
    }
    Built built = BuildEdit(document, channel, column, value, bandMemory);
    if (built.refusal) {
        outcome.refused = true;
        outcome.messages.push_back(*built.refusal);
        return outcome;
    }
    const TypedChannelEdit typed = TypeChannelEdit(document, channel, bandMemory, built.edit);
    if (typed.unavailable) {
        outcome.refused = true;
        outcome.messages.push_back(Refusal(typed.unavailable->reason));
        return outcome;
    }
    const ChannelEditOutcome applied =
        ApplyChannelEdit(document, channel, typed.edit, bandMemory, allowAnyFrequency);
    // Copied before the result is looked at, so that warnings stand ahead of the reason for a
    // refusal added below.
    for (const ChannelEditMessage& message : applied.messages) {
        outcome.messages.push_back(message.message);
    }
    switch (applied.result) {
    case ChannelEditResult::Changed:
        CheckBankCursors(document);
        outcome.changed = true;
        break;
    // Leaves both flags false: the value was accepted but the document already held it.
    case ChannelEditResult::Unchanged:
        break;
    case ChannelEditResult::Refused:
    case ChannelEditResult::NoRecord:
        outcome.refused = true;
        if (applied.unavailable) {
            outcome.messages.push_back(Refusal(applied.unavailable->reason));
        }
        break;
    }
    return outcome;
}

} // namespace zelmora::channels
