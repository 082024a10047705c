/*
 * Turns a channel's record into the strings, check states and edit permissions of one table row,
 * keeping no state of its own. ColumnApplies and IsEmptyChannel are the two gates: CellText,
 * CellChecked and CellEditable ask both before a cell shows or takes a value. CellText and
 * ListItems build their strings from the same arrays and marks, so a shown list value can be found
 * again among the items. The position of an item carries its meaning, so the order of these arrays
 * must follow the stored index values.
 */
#include "channels/channel_table_cells.h"

#include "model/channel_fields.h"
#include "model/channel_numbering.h"
#include "model/channel_value_texts.h"
#include "model/cp1252.h"
#include "model/frequency_text.h"
#include "model/memory_channel.h"
#include "model/text_util.h"
#include "model/tone_tables.h"

#include <string>

namespace zelmora::channels {
namespace {

// Built at compile time. The two loops must write exactly kTableRowCount entries, 80 memories and
// scan limits plus 5 others: one more would not compile, one fewer would leave a row with channel
// 0.
constexpr std::array<int, kTableRowCount> kChannels = [] {
    std::array<int, kTableRowCount> channels{};
    int row = 0;
    for (int n = kFirstMemory; n <= kLastScanLimit; ++n) {
        channels[row++] = n;
    }
    for (int n : {kHomeChannel, kVhfVfoChannel, kUhfVfoChannel, k800VfoChannel, kSubVfoChannel}) {
        channels[row++] = n;
    }
    return channels;
}();

// Indexed by the record's offset direction in CellText, while an edit takes the item's position in
// this list as the new direction, so the order must stay that of the direction values.
constexpr std::array<std::string_view, 4> kOffsetTexts{"Simplex", "Minus", "Plus", "TX Frequency"};

// Passes the length along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ToneText(int index) {
    return Text(CtcssToneText(index));
}

QString DcsText(int index) {
    return Text(DcsCodeText(index));
}

// The tone marks as the channel list writes them: "E" encode, "ED" encode and decode.
constexpr std::array<std::string_view, 3> kToneMarks{"", " E", " ED"};
constexpr std::string_view kDcsOnMark = " On";

} // namespace

// The enum value is the index into the titles, so a column added to TableColumn needs its title at
// the same position.
QString ColumnTitle(TableColumn column) {
    return Text(kTableColumnTitles[static_cast<std::size_t>(column)]);
}

// Has no default case, so that a compiler which checks enum switches can point out a column left
// out here.
CellEditor EditorOf(TableColumn column) {
    switch (column) {
    case TableColumn::Memory:
        return CellEditor::None;
    case TableColumn::Receive:
    case TableColumn::ShiftTx:
    case TableColumn::Name:
    case TableColumn::Comment:
        return CellEditor::Text;
    case TableColumn::Offset:
    case TableColumn::Tone:
    case TableColumn::Dcs:
    case TableColumn::Step:
    case TableColumn::Power:
    case TableColumn::Paging:
        return CellEditor::List;
    case TableColumn::Display:
    case TableColumn::Skip:
    case TableColumn::Mask:
    case TableColumn::Am:
    case TableColumn::Priority:
        return CellEditor::Check;
    }
    return CellEditor::None;
}

std::span<const int> TableChannels() {
    return kChannels;
}

// Skip and Mask need a channel number above 0, Priority and Comment a memory. The other columns
// ask only that the channel has a record position.
bool ColumnApplies(int channel, TableColumn column) {
    switch (column) {
    case TableColumn::Skip:
    case TableColumn::Mask:
        return channel > 0;
    case TableColumn::Priority:
    case TableColumn::Comment:
        return IsMemory(channel);
    default:
        return ChannelRecordOffset(channel).has_value();
    }
}

// Numbers below the first memory never count as empty, whatever their record holds. From there on,
// a channel without a record counts as empty just as an unprogrammed one does.
bool IsEmptyChannel(const RadioDocument& document, int channel) {
    if (channel < kFirstMemory) {
        return false;
    }
    const auto record = ChannelAt(document, channel);
    return !record || !record->programmed();
}

// Receive stays open on an empty channel because entering a frequency is what programs it; until
// then the other cells have no record to change.
bool CellEditable(const RadioDocument& document, int channel, TableColumn column) {
    if (EditorOf(column) == CellEditor::None || !ColumnApplies(channel, column)) {
        return false;
    }
    return !IsEmptyChannel(document, channel) || column == TableColumn::Receive;
}

bool CellChecked(const RadioDocument& document, int channel, TableColumn column) {
    const auto record = ChannelAt(document, channel);
    if (!record || !ColumnApplies(channel, column) || IsEmptyChannel(document, channel)) {
        return false;
    }
    switch (column) {
    case TableColumn::Display:
        return record->alphaDisplay();
    case TableColumn::Skip:
        return IsChannelSkipped(document, channel);
    case TableColumn::Mask:
        // Mask is the inverse of the stored sense: the box is checked when the channel is not in
        // use.
        return !IsChannelInUse(document, channel);
    case TableColumn::Am:
        return record->am();
    case TableColumn::Priority:
        return record->priority();
    default:
        return false;
    }
}

QString CellText(const RadioDocument& document, int channel, TableColumn column) {
    // Answered before the record is looked at, so an empty channel still gets its label.
    if (column == TableColumn::Memory) {
        return QString::fromStdString(ChannelLabel(document, channel));
    }
    const auto record = ChannelAt(document, channel);
    if (!record || !ColumnApplies(channel, column) || IsEmptyChannel(document, channel)) {
        return {};
    }
    const int direction = record->offsetDirection();
    switch (column) {
    case TableColumn::Memory:
        break;
    case TableColumn::Receive:
        return QString::fromStdString(FormatFrequency(record->rxFrequency()));
    case TableColumn::Offset:
        return Text(kOffsetTexts[static_cast<std::size_t>(direction)]);
    // The record keeps one value for both uses, and the direction decides how to read it: a full
    // transmit frequency for a separate TX, a shift for minus or plus, and nothing to show for
    // simplex.
    case TableColumn::ShiftTx:
        if (direction == kOffsetSeparateTx) {
            return QString::fromStdString(FormatFrequency(record->shiftOrTx()));
        }
        return direction == kOffsetSimplex
                   ? QString()
                   : QString::fromStdString(FormatShift(record->shiftOrTx()));
    case TableColumn::Tone: {
        // The edit dialog shows the first tone for an index outside the table.
        const int index =
            record->toneIndex() < static_cast<int>(CtcssToneTable.size()) ? record->toneIndex() : 0;
        // The mode doubles as the index into kToneMarks, so only the two encoding modes may reach
        // the array. In DCS mode the tone is shown without a mark.
        const int mode = record->toneMode();
        const bool encoding = mode == kToneEncode || mode == kToneEncodeDecode;
        return ToneText(index) + Text(encoding ? kToneMarks[static_cast<std::size_t>(mode)] : "");
    }
    case TableColumn::Dcs: {
        const int index =
            record->dcsIndex() < static_cast<int>(DcsCodeTable.size()) ? record->dcsIndex() : 0;
        return DcsText(index) + Text(record->toneMode() == kToneDcs ? kDcsOnMark : "");
    }
    case TableColumn::Step:
        return Text(TuneStepTexts[static_cast<std::size_t>(ShownTuneStep(record->tuneStep()))]);
    case TableColumn::Power:
        return Text(PowerTexts[static_cast<std::size_t>(record->power())]);
    // Trailing blanks are dropped from the tag, so the table and the filter see only the name
    // itself.
    case TableColumn::Name: {
        std::string tag = record->alphaTag();
        TrimTrailingBlanks(tag);
        return QString::fromStdString(tag);
    }
    case TableColumn::Display:
    case TableColumn::Skip:
    case TableColumn::Mask:
    case TableColumn::Am:
    case TableColumn::Priority:
        return CellChecked(document, channel, column) ? QStringLiteral("On") : QString();
    case TableColumn::Paging:
        return Text(PagingModeTexts[static_cast<std::size_t>(record->pagingMode())]);
    case TableColumn::Comment:
        // ColumnApplies has let only memories through to here, which is what the unchecked use of
        // ChannelSlot relies on. The comment is stored in code page 1252 and converted for Qt.
        return QString::fromStdString(Cp1252ToUtf8(document.channelComment(*ChannelSlot(channel))));
    }
    return {};
}

// An edit reads the stored index back from an item's position. Each tone takes three items and
// each DCS code two, so tone index 4 with " ED" is item 4 * 3 + 2 = 14, and DCS index 3 with " On"
// is item 3 * 2 + 1 = 7. Changing the order or the number of marks means changing the divisors in
// channel_table_edit.cpp as well.
QStringList ListItems(TableColumn column) {
    QStringList items;
    const auto add = [&items](auto texts) {
        for (std::string_view text : texts) {
            items << Text(text);
        }
    };
    switch (column) {
    case TableColumn::Offset:
        add(kOffsetTexts);
        break;
    case TableColumn::Tone:
        for (int i = 0; i < static_cast<int>(CtcssToneTable.size()); ++i) {
            for (std::string_view mark : kToneMarks) {
                items << ToneText(i) + Text(mark);
            }
        }
        break;
    case TableColumn::Dcs:
        for (int i = 0; i < static_cast<int>(DcsCodeTable.size()); ++i) {
            items << DcsText(i) << DcsText(i) + Text(kDcsOnMark);
        }
        break;
    case TableColumn::Step:
        add(TuneStepTexts);
        break;
    case TableColumn::Power:
        add(PowerTexts);
        break;
    case TableColumn::Paging:
        add(PagingModeTexts);
        break;
    default:
        break;
    }
    return items;
}

// Searches the texts as the table shows them. An empty channel has no text in these three columns,
// so it disappears as soon as a filter is set, even one that matches its label.
bool RowMatchesFilter(const RadioDocument& document, int channel, const QString& filter) {
    if (filter.isEmpty()) {
        return true;
    }
    for (TableColumn column : {TableColumn::Receive, TableColumn::Name, TableColumn::Comment}) {
        if (CellText(document, channel, column).contains(filter, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace zelmora::channels
