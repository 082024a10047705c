/*
 * Shows a table model in a window with a filter field, menus and cell editors, and hands what goes
 * beyond showing cells to the callbacks of its setup. While a cell is in editing, the delegate's
 * event filter sees the keys first; otherwise the view does, and the result is a setData on the
 * model or a callback. The window owns the setup, and the view and the delegate refer to that one
 * copy. A timer asks whether the table is read-only and switches the editing actions to match. The
 * layout is restored during construction and saved in the destructor.
 */
#include "platform/table_window.h"

#include "platform/profile.h"
#include "platform/table_roles.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <map>

namespace zelmora::platform {

namespace {

constexpr int kPollMilliseconds = 100;
// Name of the dynamic property that marks an editor as having received its first value.
constexpr const char* kFilled = "zelmoraFilled";

// A model that does not answer the role gives an invalid QVariant, which reads as 0, so such a
// cell counts as not editable.
int EditorKind(const QModelIndex& index) {
    return index.data(kCellEditorRole).toInt();
}

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

// Text fields and lists in the cells. Enter commits, and a refused value keeps the cell in
// editing with what was typed; Escape cancels; Ctrl+Enter fills the selected rows.
class CellDelegate final : public QStyledItemDelegate {
public:
    // The setup is kept by reference, so it has to be the window's own member and not the
    // constructor argument it was moved from.
    CellDelegate(const TableWindowSetup& setup, QObject* parent)
        : QStyledItemDelegate(parent), setup_(setup) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        QWidget* editor = nullptr;
        switch (EditorKind(index)) {
        case kEditorText: {
            auto* field = new QLineEdit(parent);
            field->setFrame(false);
            editor = field;
            break;
        }
        case kEditorList: {
            auto* list = new QComboBox(parent);
            list->addItems(index.data(kCellChoicesRole).toStringList());
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            editor = list;
            break;
        }
        default:
            // On/off cells end here too: they get no editor, since the view toggles them directly.
            return nullptr;
        }
        editor->setAccessibleName(
            index.model()->headerData(index.column(), Qt::Horizontal).toString());
        // A persistent index follows its cell when the model moves or sorts rows, so the value is
        // later written to the row where editing began.
        cells_[editor] = index;
        return editor;
    }

    // A list opens at least as wide as its items, also in a narrow column.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        QRect rect = option.rect;
        rect.setWidth(std::max(rect.width(), editor->sizeHint().width()));
        editor->setGeometry(rect);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // The entry goes before the base class disposes of the widget, so that fillFromEditor
        // cannot find an editor that is already closed.
        cells_.erase(editor);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Once open, the editor keeps what the user typed, also when the row is redrawn
        // (the table turns read-only while a message about a refused value is shown).
        if (editor->property(kFilled).toBool()) {
            return;
        }
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* field = qobject_cast<QLineEdit*>(editor)) {
            field->setText(text);
        } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
            // findText gives -1 for a value that is not among the choices; the first item is then
            // shown instead of a blank list.
            list->setCurrentIndex(std::max(0, list->findText(text)));
        }
        editor->setProperty(kFilled, true);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The base class ignores what setData returns, so the answer is kept for commit(), which
        // reads it right after this call. Once edits are discarded the model is not called at all.
        accepted_ = !discarding_ && model->setData(index, ValueOf(editor), Qt::EditRole);
    }

    // The window is going: a cell still in editing loses its focus as the window is torn
    // down, and what it holds must not reach a table that is half gone.
    void discardEdits() { discarding_ = true; }

    // A list yields the text of its item, not the position, so the model receives a string from
    // both kinds of editor.
    static QString ValueOf(QWidget* editor) {
        if (auto* field = qobject_cast<QLineEdit*>(editor)) {
            return field->text();
        }
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            return list->currentText();
        }
        return {};
    }

    // Ctrl+Enter from the menu while a cell of `index` is in editing; false when none is.
    bool fillFromEditor(const QModelIndex& index) {
        for (const auto& [editor, cell] : cells_) {
            if (cell == index) {
                // A fill closes the editor, which erases its entry from the map being walked here;
                // the loop must therefore end right after this call.
                commit(editor, true);
                return true;
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor == nullptr) {
            return false;
        }
        // While a cell is in editing its keys are the editor's (Ctrl+V pastes into its text,
        // Alt+Down opens its list): the table's keys would move, clear or paste memories under
        // the value being typed. Help and closing the window stay. Enter, Ctrl+Enter and
        // Escape are handled below.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const bool windowKey =
                key.key() == Qt::Key_F1 ||
                (key.key() == Qt::Key_W && key.modifiers() == Qt::ControlModifier);
            if (!windowKey) {
                // Accepting the override makes Qt deliver the key to the editor as an ordinary key
                // press instead of triggering a shortcut. Enter and Escape thus come back through
                // this filter as KeyPress. Ctrl+W is let through only without further modifiers,
                // F1 with any.
                event->accept();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (IsEnter(key)) {
                if (auto* list = qobject_cast<QComboBox*>(editor);
                    list && list->view()->isVisible()) {
                    // With the list dropped down, Enter belongs to the popup and picks the item;
                    // only an Enter after that commits the cell.
                    return false;
                }
                commit(editor, key.modifiers().testFlag(Qt::ControlModifier));
                return true;
            }
            if (key.key() == Qt::Key_Escape) {
                // Closes without calling setModelData, so the model keeps its old value.
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                return true;
            }
        }
        // A message box about a refused value takes the focus; the cell stays in editing.
        if (event->type() == QEvent::FocusOut && ModalDialogOpen()) {
            // Swallowing the event keeps the base class from committing and closing the editor on
            // the lost focus, which would send the refused value to the model a second time.
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // Ends editing by Enter or by a fill. With `fill` set but no fillSelection callback, the value
    // is written to the one cell as for a plain Enter.
    void commit(QWidget* editor, bool fill) {
        const auto cell = cells_.find(editor);
        // The persistent index turns invalid when its row is removed during editing; there is then
        // nothing left to write to.
        if (cell == cells_.end() || !cell->second.isValid()) {
            return;
        }
        // Copied because closing the editor erases the map entry that `cell` points to.
        const QModelIndex index = cell->second;
        if (fill && setup_.fillSelection) {
            const QString value = ValueOf(editor);
            // Closed before the callback, with the value already read, so that the fill changes
            // the model while no cell is in editing.
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            setup_.fillSelection(index, value);
            return;
        }
        // QModelIndex hands out its model as const, while setData needs it writable.
        setModelData(editor, const_cast<QAbstractItemModel*>(index.model()), index);
        if (accepted_) {
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        } else {
            // The value was refused: the editor stays open with its text and gets the focus back,
            // in case a message took it.
            editor->setFocus();
        }
    }

    const TableWindowSetup& setup_;
    // The open editors and their cells. Mutable, like accepted_, because Qt declares the delegate
    // functions that change them const.
    mutable std::map<QWidget*, QPersistentModelIndex> cells_;
    mutable bool accepted_ = false;
    bool discarding_ = false;
};

// F2, Enter or typing edit the current cell (Enter and F2 toggle an on/off cell), Shift+F2
// and a double click on the first column open the row's dialog, rows are dragged to move.
class TableView final : public QTableView {
public:
    TableView(const TableWindowSetup& setup, QWidget* parent) : QTableView(parent), setup_(setup) {}

    // state() is protected in the Qt class; the window needs the answer to hold back actions
    // during editing.
    bool editing() const { return state() == EditingState; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QModelIndex cell = currentIndex();
        if (state() != EditingState && cell.isValid()) {
            const bool f2 = event->key() == Qt::Key_F2;
            if (f2 && event->modifiers() == Qt::ShiftModifier) {
                if (setup_.openRow) {
                    setup_.openRow(cell);
                }
                // Shift+F2 is used up even without an openRow callback, so it does not reach the
                // base class as an edit key.
                return;
            }
            if ((f2 || IsEnter(*event)) && event->modifiers() == Qt::NoModifier) {
                if (EditorKind(cell) == kEditorCheck &&
                    cell.flags().testFlag(Qt::ItemIsUserCheckable)) {
                    // Any state other than checked, a partial one included, turns into checked.
                    const bool checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                    model()->setData(cell, checked ? Qt::Unchecked : Qt::Checked,
                                     Qt::CheckStateRole);
                } else {
                    edit(cell);
                }
                return;
            }
        }
        QTableView::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const QModelIndex cell = indexAt(event->position().toPoint());
        // The column is the model's, not the position on screen: after the user has dragged the
        // headers about, the dialog still opens from column 0. Without an openRow callback the
        // double click edits the cell as in the other columns.
        if (cell.isValid() && cell.column() == 0 && setup_.openRow) {
            setup_.openRow(cell);
            return;
        }
        QTableView::mouseDoubleClickEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        // Only rows dragged from this same view are taken; a drag from another table or program is
        // turned down here, though the view's drag mode would admit it.
        if (event->source() != this || !setup_.dropRows) {
            event->ignore();
            return;
        }
        std::vector<int> rows;
        // The selection consists of cells, so a row can turn up several times. Selected cells in
        // rows 5, 5 and 2 become the rows 2 and 5, ascending and each once.
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            rows.push_back(index.row());
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        const QModelIndex target = indexAt(event->position().toPoint());
        event->setDropAction(Qt::CopyAction); // the rows move here, not by the view removing them
        event->accept();
        // A drop on the empty space outside the rows has no valid index and is passed on as -1.
        setup_.dropRows(rows, target.isValid() ? target.row() : -1);
    }

private:
    const TableWindowSetup& setup_;
};

// Counts a modal widget of the whole application, not just one belonging to a table window.
bool ModalDialogOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

void ShowAndRaise(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {
// Prepared answers that stand in for the dialog of ChooseItem, with the labels it was asked to
// show.
struct ChoiceScript {
    bool on = false;
    std::deque<std::optional<int>> answers;
    std::vector<QString> shown;
};
ChoiceScript& Choices() {
    static ChoiceScript script;
    return script;
}
} // namespace

std::optional<int> ChooseItem(QWidget* owner, const QString& caption, const QString& label,
                              const QStringList& items) {
    ChoiceScript& script = Choices();
    if (script.on) {
        script.shown.push_back(label);
        // When the answers have run out, the question counts as cancelled, so a scripted run does
        // not stop at a dialog waiting for a user.
        if (script.answers.empty()) {
            return std::nullopt;
        }
        const std::optional<int> answer = script.answers.front();
        script.answers.pop_front();
        return answer;
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(owner, caption, label, items, 0, false, &ok);
    if (!ok) {
        return std::nullopt;
    }
    // The dialog returns text, not a position; for items with equal text this gives the index of
    // the first.
    return static_cast<int>(items.indexOf(chosen));
}

namespace testing {
// Queuing an answer also turns the script on, and an empty optional stands for a cancelled dialog.
// Answers are used up in the order they were queued.
void queueChoice(std::optional<int> answer) {
    Choices().on = true;
    Choices().answers.push_back(answer);
}
const std::vector<QString>& shownChoices() {
    return Choices().shown;
}
// The script stays on: after this, ChooseItem still opens no dialog and returns nothing until
// another answer is queued.
void clearChoices() {
    Choices().answers.clear();
    Choices().shown.clear();
}
} // namespace testing

// The argument is moved into the member first, so everything below has to use setup_; the view and
// the delegate keep references to it.
TableWindow::TableWindow(TableWindowSetup setup, QWidget* parent)
    : QMainWindow(parent, Qt::Window), setup_(std::move(setup)) {
    // Closing deletes the window, so it must be created with new, and a pointer kept elsewhere is
    // stale after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(setup_.title);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(setup_.filterLabel, central);
    filter_ = new QLineEdit(central);
    filter_->setClearButtonEnabled(true);
    // A screen reader should not read out the mnemonic and the colon: "&Name:" becomes "Name".
    filter_->setAccessibleName(
        QString(setup_.filterLabel).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    filterLabel->setBuddy(filter_);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    layout->addLayout(filterRow);

    view_ = new TableView(setup_, central);
    // The model has to be in place before the sorting and the column sizing below, which work on
    // its contents.
    view_->setModel(setup_.model);
    delegate_ = new CellDelegate(setup_, view_);
    view_->setItemDelegate(delegate_);
    view_->setAccessibleName(setup_.title);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked);
    view_->setDragEnabled(true);
    view_->setAcceptDrops(true);
    view_->setDragDropMode(QAbstractItemView::DragDrop);
    view_->setDropIndicatorShown(true);
    view_->horizontalHeader()->setSectionsMovable(true);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->verticalHeader()->setVisible(false);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->setSortingEnabled(true);
    view_->sortByColumn(0, Qt::AscendingOrder);
    // The context menu is made of the view's own actions, which is why the loop below adds each
    // action and separator to the view as well as to a menu.
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    view_->resizeColumnsToContents();
    layout->addWidget(view_, 1);
    setCentralWidget(central);

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (setup_.setFilter) {
            setup_.setFilter(text);
        }
    });

    // Menus by title: entries with the same title share one menu, and the menus stand in the order
    // in which their titles first occur.
    std::map<QString, QMenu*> menus;
    auto* find = new QAction(tr("&Find"), this);
    find->setShortcut(QKeySequence::Find);
    // Unlike the table's keys, Find works wherever the focus is in the window.
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, [this] {
        filter_->setFocus(Qt::ShortcutFocusReason);
        filter_->selectAll();
    });
    for (const TableAction& entry : setup_.actions) {
        // A title not met before gets a null entry; the reference lets the new menu be stored
        // straight into the map.
        QMenu*& menu = menus[entry.menu];
        if (menu == nullptr) {
            menu = menuBar()->addMenu(entry.menu);
        }
        if (entry.separatorBefore) {
            menu->addSeparator();
            auto* separator = new QAction(view_);
            separator->setSeparator(true);
            view_->addAction(separator);
        }
        auto* action = new QAction(entry.text, view_);
        QList<QKeySequence> keys(entry.keys.begin(), entry.keys.end());
        action->setShortcuts(keys);
        // The keys work while the table (or an editor in it) has the focus, so that Ctrl+Z in
        // the filter field undoes the typing there.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // pollNow() reads this property to decide which actions a read-only table disables.
        action->setProperty("edits", entry.edits);
        connect(action, &QAction::triggered, this, [this, run = entry.run, entry] {
            if (view_->editing() && !entry.whileCellInEditing) {
                QApplication::beep(); // a menu item chosen with a cell in editing
                return;
            }
            if (run) {
                run();
            }
        });
        menu->addAction(action);
        view_->addAction(action);
        // Find is not in this list, so it stays enabled in a read-only table and action() does not
        // return it.
        actions_.push_back(action);
    }
    // The count comes first because operator[] would insert a null menu for a missing title.
    if (QMenu* edit = menus.count(tr("&Edit")) ? menus[tr("&Edit")] : nullptr) {
        edit->addSeparator();
        edit->addAction(find);
    } else {
        menuBar()->addMenu(tr("&Edit"))->addAction(find);
    }
    addAction(find);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &TableWindow::pollNow);
    poll_->start();

    resize(900, 520);
    // Comes after the default size, sorting and column widths, so that a saved layout overrides
    // them.
    restoreLayout();
    view_->setFocus();
    view_->setCurrentIndex(setup_.model->index(0, 0));
}

TableWindow::~TableWindow() {
    // This has to come before the base class deletes the child widgets. They still exist in this
    // body, so saveLayout() can read the header, and the profile must outlive the window for the
    // same reason.
    delegate_->discardEdits();
    poll_->stop();
    // Also when the program ends with the window open: the main window takes it along.
    saveLayout();
}

QTableView* TableWindow::view() const {
    return view_;
}

std::vector<int> TableWindow::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Without a selection the current row stands in, so the result is empty only when there is no
    // current cell either.
    if (rows.empty() && view_->currentIndex().isValid()) {
        rows.push_back(view_->currentIndex().row());
    }
    return rows;
}

bool TableWindow::editing() const {
    return view_->editing();
}

QModelIndex TableWindow::currentCell() const {
    return view_->currentIndex();
}

void TableWindow::selectRows(const std::vector<int>& rows) {
    if (rows.empty()) {
        return;
    }
    // Without a current cell the column is -1, and column 0 is used.
    const int column = std::max(0, view_->currentIndex().column());
    QItemSelection selection;
    for (const int row : rows) {
        selection.select(setup_.model->index(row, 0),
                         setup_.model->index(row, setup_.model->columnCount() - 1));
    }
    // NoUpdate moves the current cell without touching the selection, which the next call then
    // replaces as a whole. The cursor lands on the first row given, in the column it was in
    // before.
    view_->selectionModel()->setCurrentIndex(setup_.model->index(rows.front(), column),
                                             QItemSelectionModel::NoUpdate);
    view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TableWindow::fillFromCurrentCell() {
    const QModelIndex cell = view_->currentIndex();
    if (!cell.isValid() || !setup_.fillSelection) {
        return;
    }
    // Text still being typed takes precedence over the value stored in the model, which is used
    // only when this cell has no open editor.
    if (!delegate_->fillFromEditor(cell)) {
        setup_.fillSelection(cell, cell.data(Qt::EditRole).toString());
    }
}

void TableWindow::pollNow() {
    // The callback runs on every tick, whether or not the answer changes. A setup without one
    // leaves the table writable.
    const bool readOnly = setup_.poll ? setup_.poll() : false;
    // The actions are touched only when the state flips.
    if (readOnly == readOnly_) {
        return;
    }
    readOnly_ = readOnly;
    for (QAction* action : actions_) {
        if (action->property("edits").toBool()) {
            action->setEnabled(!readOnly);
        }
    }
}

// The text must match in full, mnemonic ampersand included; the first match is returned, or null
// when there is none.
QAction* TableWindow::action(const QString& text) const {
    for (QAction* action : actions_) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

void TableWindow::saveLayout() const {
    if (setup_.profile == nullptr) {
        return;
    }
    // The states are binary, so they are stored as Base64 text. A profile key of "List" gives the
    // entries ListGeometry and ListColumns.
    setup_.profile->write(setup_.profileKey + QStringLiteral("Geometry"),
                          QString::fromLatin1(saveGeometry().toBase64()));
    setup_.profile->write(setup_.profileKey + QStringLiteral("Columns"),
                          QString::fromLatin1(view_->horizontalHeader()->saveState().toBase64()));
}

void TableWindow::restoreLayout() {
    if (setup_.profile == nullptr) {
        return;
    }
    // Each entry is restored on its own; where one is missing, the constructor's defaults stand.
    if (const auto geometry =
            setup_.profile->read(setup_.profileKey + QStringLiteral("Geometry"))) {
        restoreGeometry(QByteArray::fromBase64(geometry->toLatin1()));
    }
    if (const auto columns = setup_.profile->read(setup_.profileKey + QStringLiteral("Columns"))) {
        view_->horizontalHeader()->restoreState(QByteArray::fromBase64(columns->toLatin1()));
    }
}

} // namespace zelmora::platform
