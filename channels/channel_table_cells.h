#pragma once
// What the channel table shows: its rows (the memories in bank order, the scan limits, Home,
// the VFOs), its columns, each cell's text, which cells apply to their channel and how each
// column is edited. Pure functions of the document, shared by the table on screen, its copy
// and its printout, so that all three show the same texts.

#include "model/radio_document.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <string_view>

namespace zelmora::channels {

enum class TableColumn {
    Memory,
    Receive,
    Offset,
    ShiftTx,
    Tone,
    Dcs,
    Step,
    Power,
    Name,
    Display,
    Skip,
    Mask,
    Am,
    Priority,
    Paging,
    Comment,
};
inline constexpr int kTableColumnCount = 16;

inline constexpr std::array<std::string_view, kTableColumnCount> kTableColumnTitles{
    "Memory", "Receive", "Offset", "Shift/TX", "Tone", "DCS",      "Step",   "Power",
    "Name",   "Display", "Skip",   "Mask",     "AM",   "Priority", "Paging", "Comment"};

QString ColumnTitle(TableColumn column);

enum class CellEditor {
    None,  // not editable
    Text,  // a text field
    List,  // one item of a list
    Check, // on or off
};
CellEditor EditorOf(TableColumn column);

// The channel numbers of the rows, in order: memories 1 to 70, scan limits 71 to 80, Home,
// then the VHF, UHF, 800 and Sub VFOs.
std::span<const int> TableChannels();
inline constexpr int kTableRowCount = 85;

// Whether the column means anything for the channel at all (priority on a scan limit or a
// comment on a VFO do not).
bool ColumnApplies(int channel, TableColumn column);
// A memory or scan limit whose record holds no channel: it shows only its label.
bool IsEmptyChannel(const RadioDocument& document, int channel);
// Whether the cell takes an edit: it applies and, on an empty channel, only the receive
// frequency (which programs it).
bool CellEditable(const RadioDocument& document, int channel, TableColumn column);

// The cell's text as the table shows it; "On" or "" for the on/off columns.
QString CellText(const RadioDocument& document, int channel, TableColumn column);
// For the on/off columns: whether the box is checked.
bool CellChecked(const RadioDocument& document, int channel, TableColumn column);
// The items a list column offers, in the order of the index they stand for.
QStringList ListItems(TableColumn column);

// Whether the channel's frequency, name or comment holds `filter` (without regard to case);
// an empty filter matches every row.
bool RowMatchesFilter(const RadioDocument& document, int channel, const QString& filter);

} // namespace zelmora::channels
