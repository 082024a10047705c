#pragma once
// The channel table as an item model: a row per channel (TableChannels), a column per field,
// the texts of channel_table_cells.h. It shows a document that others change (the table's own
// edits, a dialog's OK, undo, an import); refresh() brings the rows up to date. Edits go out
// through the commit function, which applies them to the document or refuses them.

#include "channels/channel_table_cells.h"
#include "model/radio_document.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <functional>
#include <vector>

namespace zelmora::channels {

class ChannelTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Applies `value` (a text, a list item's text, or "On"/"Off") to the cell; false when it
    // was refused (the commit function has told the user why).
    using Commit = std::function<bool(int channel, TableColumn column, const QString& value)>;

    explicit ChannelTableModel(const RadioDocument& document, QObject* parent = nullptr);

    void setCommit(Commit commit) { commit_ = std::move(commit); }
    // Editing off (a modal dialog of the document is open): every cell reads only.
    void setReadOnly(bool readOnly);
    bool readOnly() const { return readOnly_; }

    const RadioDocument& document() const { return document_; }
    int channelAt(int row) const;
    int rowOf(int channel) const; // -1 for a channel without a row
    static TableColumn columnAt(int column) { return static_cast<TableColumn>(column); }

    // Shows the document as it is now; true when it had changed since the last look.
    bool refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    // What a cell shows, worked out once per change of the document: a redraw asks each cell
    // for several roles many times over.
    struct Cell {
        QString text;
        bool shows = false; // applies to its channel, and the channel is not empty
        bool checked = false;
        bool editable = false;
    };
    void rebuild();
    const Cell& cell(const QModelIndex& index) const {
        return cells_[static_cast<std::size_t>(index.row() * kTableColumnCount + index.column())];
    }

    const RadioDocument& document_;
    RadioDocument shown_; // the document as the rows show it
    std::vector<Cell> cells_;
    Commit commit_;
    bool readOnly_ = false;
};

// The rows the filter text lets through (frequency, name or comment), sorted as the user
// clicked the headers; the memories themselves keep their order.
class ChannelTableFilter final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ChannelTableFilter(ChannelTableModel& model, QObject* parent = nullptr);

    void setFilterText(const QString& text);
    const QString& filterText() const { return filter_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ChannelTableModel& model_;
    QString filter_;
};

} // namespace zelmora::channels
