#pragma once
// A resizable, modeless top-level window around one table: a filter field above a QTableView
// whose cells are edited in place (a text field, a list or a check, as the model's
// kCellEditorRole says), its own menu bar and context menu of actions with their keys, and its
// size, position, column widths and order kept in the profile. The rules of what the cells
// mean stay with the model and the actions the caller hands in.

#include <QKeySequence>
#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QLineEdit;
class QTableView;
class QTimer;

namespace zelmora::platform {

class Profile;
class TableView;

struct TableAction {
    QString menu; // the menu-bar title it stands under ("&Edit")
    QString text; // with its mnemonic
    std::vector<QKeySequence> keys;
    std::function<void()> run;
    bool edits = true; // greyed while the table reads only
    bool separatorBefore = false;
    // Runs with a cell in editing too (it takes the edited value, or leaves the rows alone);
    // other items wait until the cell is committed or cancelled.
    bool whileCellInEditing = false;
};

struct TableWindowSetup {
    QString title;
    QAbstractItemModel* model = nullptr; // what the view shows (rows as the filter leaves them)
    std::function<void(const QString&)> setFilter;
    // Ctrl+Enter in an edited cell: `value` for that column of every selected row.
    std::function<void(const QModelIndex& cell, const QString& value)> fillSelection;
    // A double click on the first column, or Shift+F2: the row's own dialog.
    std::function<void(const QModelIndex& cell)> openRow;
    // Rows dragged and dropped onto the row `target` (-1: after the last).
    std::function<void(const std::vector<int>& rows, int target)> dropRows;
    // Looked at a few times a second: brings the table up to date with what changed elsewhere
    // and says whether it reads only now.
    std::function<bool()> poll;
    std::vector<TableAction> actions;
    Profile* profile = nullptr;
    QString profileKey; // the keys are profileKey + "Geometry" and profileKey + "Columns"
    QString filterLabel = QStringLiteral("&Filter:");
};

class TableWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The window deletes itself when closed.
    explicit TableWindow(TableWindowSetup setup, QWidget* parent = nullptr);
    ~TableWindow() override;

    QTableView* view() const;
    QLineEdit* filterField() const { return filter_; }
    // The selected rows of the view, in view order; the current row when none is selected.
    std::vector<int> selectedRows() const;
    QModelIndex currentCell() const;
    bool editing() const; // a cell is in editing
    // Selects these rows whole (view rows), the first of them current, in the current column.
    void selectRows(const std::vector<int>& rows);
    // Ctrl+Enter: the edited cell's value (or the current cell's) to every selected row.
    void fillFromCurrentCell();
    // Runs the poll now (a test need not wait for the timer).
    void pollNow();
    bool readOnly() const { return readOnly_; }
    // The action with this text (mnemonic included), for tests; null when there is none.
    QAction* action(const QString& text) const;

private:
    void saveLayout() const;
    void restoreLayout();

    TableWindowSetup setup_;
    TableView* view_;
    QLineEdit* filter_;
    QTimer* poll_;
    std::vector<QAction*> actions_;
    class CellDelegate* delegate_ = nullptr;
    bool readOnly_ = false;
};

// Whether a modal dialog or message box is open: the documents it works on must not change
// under it.
bool ModalDialogOpen();

// Shows a top-level window, brings it to the front and gives it the focus.
void ShowAndRaise(QWidget* window);

// Asks for one of `items` in a small modal box; none when the user cancelled.
std::optional<int> ChooseItem(QWidget* owner, const QString& caption, const QString& label,
                              const QStringList& items);

namespace testing {
// From the first call on, ChooseItem shows nothing and takes the next queued answer (none:
// cancelled); the label it would have shown is kept.
void queueChoice(std::optional<int> answer);
const std::vector<QString>& shownChoices();
void clearChoices();
} // namespace testing

} // namespace zelmora::platform
