/*
 * Presents the channel table to Qt views from a cache of computed cells. The model keeps the
 * document as last shown next to the live one; refresh compares the two, and only a difference
 * rebuilds the cache and signals the views. Edits go out through the commit_ callback as text and
 * come back by way of refresh, so the model never writes to the document itself.
 * ChannelTableFilter sits on top, sorting by the values of kCellSortRole and hiding rows that do
 * not match the filter text.
 */
#include "channels/channel_table_model.h"

#include "model/channel_numbering.h"
#include "platform/table_roles.h"

namespace zelmora::channels {
namespace {

// Translates the column's editor into the integer that crosses the item model as kCellEditorRole.
int EditorRoleValue(CellEditor editor) {
    switch (editor) {
    case CellEditor::None:
        return platform::kEditorNone;
    case CellEditor::Text:
        return platform::kEditorText;
    case CellEditor::List:
        return platform::kEditorList;
    case CellEditor::Check:
        return platform::kEditorCheck;
    }
    return platform::kEditorNone;
}

} // namespace

ChannelTableModel::ChannelTableModel(const RadioDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), shown_(document) {
    rebuild();
}

// Computes every cell from shown_ and sends no signal; a caller with views attached has to emit
// dataChanged afterwards. Cells lie row by row, so row 2, column 3 is at 2 * 16 + 3 = 35.
void ChannelTableModel::rebuild() {
    cells_.assign(static_cast<std::size_t>(kTableRowCount * kTableColumnCount), {});
    for (int row = 0; row < kTableRowCount; ++row) {
        const int channel = channelAt(row);
        const bool empty = IsEmptyChannel(shown_, channel);
        for (int c = 0; c < kTableColumnCount; ++c) {
            const TableColumn column = columnAt(c);
            Cell& cell = cells_[static_cast<std::size_t>(row * kTableColumnCount + c)];
            cell.text = CellText(shown_, channel, column);
            // Tells a box that is off from a cell that has no box at all, since `checked` is false
            // for both.
            cell.shows = ColumnApplies(channel, column) && !empty;
            cell.checked = CellChecked(shown_, channel, column);
            cell.editable = CellEditable(shown_, channel, column);
        }
    }
}

void ChannelTableModel::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) {
        return;
    }
    readOnly_ = readOnly;
    // No text changes here, but the flags of the cells do, and the signal makes the views look at
    // them again.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Does not check its argument: the row must be from 0 to kTableRowCount - 1. A row number of the
// filter has to be mapped to the source first.
int ChannelTableModel::channelAt(int row) const {
    return TableChannels()[static_cast<std::size_t>(row)];
}

// Gives -1 for a channel that has no row, which a caller must test before making an index of it.
int ChannelTableModel::rowOf(int channel) const {
    const auto channels = TableChannels();
    for (std::size_t row = 0; row < channels.size(); ++row) {
        if (channels[row] == channel) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// The number of rows is fixed, so dataChanged over the whole table is enough. Without a model
// reset, selections and persistent indexes stay valid.
bool ChannelTableModel::refresh() {
    if (shown_ == document_) {
        return false;
    }
    shown_ = document_;
    rebuild();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return true;
}

// A valid parent is a cell, and cells of a flat table have no children.
int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTableRowCount;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTableColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const TableColumn column = columnAt(index.column());
    const bool check = EditorOf(column) == CellEditor::Check;
    const Cell& shown = cell(index);
    switch (role) {
    case Qt::DisplayRole:
        // On/off columns give no display text, otherwise "On" would stand beside the box.
        return check ? QVariant() : QVariant(shown.text);
    case Qt::EditRole:
        return shown.text;
    case Qt::AccessibleTextRole:
        if (check) {
            // An unchecked cell has an empty text, so "Off" is spelled out here for screen
            // readers, and only where there is a box.
            return shown.shows ? (shown.checked ? QStringLiteral("On") : QStringLiteral("Off"))
                               : QString();
        }
        return shown.text;
    case Qt::CheckStateRole:
        // An invalid value means no box is drawn, as on empty channels and where the column does
        // not apply.
        if (!check || !shown.shows) {
            return {};
        }
        return shown.checked ? Qt::Checked : Qt::Unchecked;
    case platform::kCellEditorRole:
        return shown.editable ? EditorRoleValue(EditorOf(column)) : platform::kEditorNone;
    case platform::kCellChoicesRole:
        return ListItems(column);
    case platform::kCellSortRole:
        // Sorts by table position instead of by label, which restores the order of TableChannels.
        if (column == TableColumn::Memory) {
            return index.row();
        }
        // Sorts as a number, because as text "1000" would come before "200". Cells without a
        // frequency get -1 and so come first in ascending order.
        if (column == TableColumn::Receive) {
            const auto record = ChannelAt(shown_, channelAt(index.row()));
            return shown.shows && record ? record->rxFrequency() : -1;
        }
        return shown.text;
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kTableColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return ColumnTitle(columnAt(section));
    }
    return {};
}

// Dragging depends on the row and editing on the cell: a memory's row can be dragged by a cell
// that takes no edit. Read-only mode removes both but leaves selection.
Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int channel = channelAt(index.row());
    const TableColumn column = columnAt(index.column());
    // The rows of the list (memories and scan limits) are dragged to move them.
    if (!readOnly_ && channel >= kFirstMemory && channel <= kLastScanLimit) {
        flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    if (readOnly_ || !cell(index).editable) {
        return flags;
    }
    return flags |
           (EditorOf(column) == CellEditor::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// Refuses when no commit callback is set. Editability is judged on the shown document, the one the
// user was looking at.
bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || readOnly_ || !commit_) {
        return false;
    }
    const int channel = channelAt(index.row());
    const TableColumn column = columnAt(index.column());
    if (!CellEditable(shown_, channel, column)) {
        return false;
    }
    QString text;
    if (role == Qt::CheckStateRole) {
        // A check state becomes the same "On" that BuildEdit compares with, so boxes and typed
        // text share one path.
        text = value.toInt() == Qt::Checked ? QStringLiteral("On") : QStringLiteral("Off");
    } else if (role == Qt::EditRole) {
        text = value.toString();
    } else {
        return false;
    }
    // The callback works on the live document, so refresh must follow it to bring the change into
    // the cache. After a refusal that changed nothing, refresh finds both documents equal and
    // sends no signal.
    const bool accepted = commit_(channel, column, text);
    refresh();
    return accepted;
}

ChannelTableFilter::ChannelTableFilter(ChannelTableModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
    setSourceModel(&model);
    setSortRole(platform::kCellSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // Sorts and filters again whenever the source signals a change, so an edited row may move or
    // vanish at once.
    setDynamicSortFilter(true);
}

void ChannelTableFilter::setFilterText(const QString& text) {
    if (text == filter_) {
        return;
    }
    filter_ = text;
    // The source has not changed, so the proxy has to be told to ask filterAcceptsRow again.
    invalidateFilter();
}

// Qt passes a row of the source model here, which is what channelAt expects.
bool ChannelTableFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return RowMatchesFilter(model_.document(), model_.channelAt(sourceRow), filter_);
}

} // namespace zelmora::channels
