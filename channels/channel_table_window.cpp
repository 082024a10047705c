/*
 * Runs the table window and turns what the user does there into changes of the current document.
 * The window calls the functions that setup() hands it; these translate the rows of the filtered,
 * sorted view into channel numbers, ask editable(), let the table's actions do the work and end in
 * changed(), which refreshes the rows and tells the program. Changes made elsewhere arrive through
 * poll(). One window at most is open, held by a static guarded pointer, and the table object lives
 * as its child.
 */
#include "channels/channel_table_window.h"

#include "channels/channel_table_actions.h"
#include "channels/channel_table_model.h"
#include "channels/edit_memory_dialog.h"
#include "channels/print_memories.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/table_window.h"
#include "session/documents.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <algorithm>

namespace zelmora::channels {
namespace {

const QString kCsvMime = QStringLiteral("text/csv");
// The constructor finds the two actions by these texts, so setup() has to use the same constants.
// showUndoItems() may replace the shown text afterwards, which is why the pointers are kept.
const QString kUndoText = QStringLiteral("&Undo");
const QString kRedoText = QStringLiteral("&Redo");

// The pointer turns null by itself when the window is destroyed, so the next ShowChannelTable()
// builds a new table instead of raising a dead one.
QPointer<platform::TableWindow>& OpenWindow() {
    static QPointer<platform::TableWindow> window;
    return window;
}

// The table's window, its model and its actions for as long as the window is open.
class ChannelTable final : public QObject {
public:
    // The initializers read context_ and not the parameter, which has been moved from by then.
    // setup() runs while window_ is still null; it only stores functions that use window_ later.
    ChannelTable(QWidget* owner, ChannelTableContext context)
        : context_(std::move(context)), model_(context_.documents.currentDocument), filter_(model_),
          actions_(context_.documents, context_.bandMemory, context_.editOptions.allowAnyFrequency,
                   sink_) {
        model_.setCommit([this](int channel, TableColumn column, const QString& value) {
            return commit(channel, column, value);
        });
        window_ = new platform::TableWindow(setup(), owner);
        undoAction_ = window_->action(kUndoText);
        redoAction_ = window_->action(kRedoText);
        // From here the window owns this object and deletes it when it is destroyed. Nothing else
        // deletes it, and the functions given to the window stay valid for as long as the window
        // can call them.
        setParent(window_);
        sink_.setOwner(window_);
    }

    platform::TableWindow* window() const { return window_; }

private:
    // Shows each message in a box over the table window.
    class Sink final : public MessageSink {
    public:
        // The actions need their sink before the window exists, so the owner is supplied
        // afterwards.
        void setOwner(QWidget* owner) { owner_ = owner; }
        MessageAnswer show(const Message& message) override {
            return platform::MessageBoxSink(owner_).show(message);
        }

    private:
        QWidget* owner_ = nullptr;
    };

    platform::TableWindowSetup setup() {
        platform::TableWindowSetup setup;
        setup.title = ChannelTableTitle(context_.documents.state.CurrentFileName);
        // The window sees the filter and not the model, so each row number it hands back is a view
        // row and has to go through channelOf().
        setup.model = &filter_;
        setup.profile = context_.profile;
        setup.profileKey = QStringLiteral("ChannelTable");
        setup.setFilter = [this](const QString& text) { filter_.setFilterText(text); };
        setup.fillSelection = [this](const QModelIndex& cell, const QString& value) {
            fill(cell, value);
        };
        setup.openRow = [this](const QModelIndex& cell) { openDialog(channelOf(cell.row())); };
        setup.dropRows = [this](const std::vector<int>& rows, int target) { drop(rows, target); };
        setup.poll = [this] { return poll(); };
        const auto key = [](const char* text) { return QKeySequence(QString::fromLatin1(text)); };
        const QString edit = QStringLiteral("&Edit");
        const QString memory = QStringLiteral("&Memory");
        setup.actions = {
            // Not greyed by the table's read-only state alone: showUndoItems decides.
            {edit, kUndoText, {key("Ctrl+Z")}, [this] { run(context_.undo); }, false},
            {edit,
             kRedoText,
             {key("Ctrl+Y"), key("Ctrl+Shift+Z")},
             [this] { run(context_.redo); },
             false},
            {edit, QStringLiteral("Cu&t"), {key("Ctrl+X")}, [this] { cut(); }, true, true},
            {edit, QStringLiteral("&Copy"), {key("Ctrl+C")}, [this] { copy(); }, false},
            {edit, QStringLiteral("&Paste"), {key("Ctrl+V")}, [this] { paste(); }},
            {edit, QStringLiteral("C&lear"), {key("Delete")}, [this] { clear(); }},
            {edit,
             QStringLiteral("Fill &selected rows"),
             {key("Ctrl+Return"), key("Ctrl+Enter")},
             [this] { window_->fillFromCurrentCell(); },
             true,
             true,
             true},
            {memory,
             QStringLiteral("&Edit memory..."),
             {key("Shift+F2")},
             [this] { openDialog(currentChannel()); }},
            {memory, QStringLiteral("Move &up"), {key("Alt+Up")}, [this] { move(-1); }, true, true},
            {memory, QStringLiteral("Move &down"), {key("Alt+Down")}, [this] { move(+1); }},
            {memory,
             QStringLiteral("&Sort memories..."),
             {key("Ctrl+Shift+S")},
             [this] { sortMemories(); }},
            {memory,
             QStringLiteral("&Print table..."),
             {key("Ctrl+P")},
             [this] { print(); },
             false,
             true},
            {memory,
             QStringLiteral("Clo&se"),
             {key("Ctrl+W")},
             [this] { window_->close(); },
             false,
             false,
             true},
            {QStringLiteral("&Help"),
             QStringLiteral("&Channel table"),
             {key("F1")},
             [this] { platform::showHelpContext(window_, platform::help_context::kChannelTable); },
             false,
             false,
             true},
        };
        return setup;
    }

    // Sorting and filtering make view rows differ from model rows, so the row goes through the
    // filter first and the model then names its channel. A view row is good only until the rows
    // change, so translate it before editing.
    int channelOf(int viewRow) const {
        return model_.channelAt(filter_.mapToSource(filter_.index(viewRow, 0)).row());
    }
    // Without a current cell, as when the filter hides every row, pasting and "Edit memory..."
    // start at the first memory.
    int currentChannel() const {
        const QModelIndex cell = window_->currentCell();
        return cell.isValid() ? channelOf(cell.row()) : kFirstMemory;
    }
    std::vector<int> selectedChannels() const {
        std::vector<int> channels;
        for (const int row : window_->selectedRows()) {
            channels.push_back(channelOf(row));
        }
        return channels;
    }
    // Goes the opposite way to channelOf(): channel, model row, view row. A channel that has no
    // row or is filtered out gives an invalid index and is left out of the selection. Call it
    // after changed(), since an edit can move rows in a sorted view.
    void select(const std::vector<int>& channels) {
        std::vector<int> rows;
        for (const int channel : channels) {
            const QModelIndex shown = filter_.mapFromSource(model_.index(model_.rowOf(channel), 0));
            if (shown.isValid()) {
                rows.push_back(shown.row());
            }
        }
        window_->selectRows(rows);
    }

    // Nothing changes the document while one of its dialogs is open.
    bool editable() {
        // Asks for an open dialog directly too, and does not rely on the window's read-only flag
        // alone. The beep is given here, so callers just return.
        if (window_->readOnly() || platform::ModalDialogOpen()) {
            platform::beep();
            return false;
        }
        return true;
    }

    // commit() and some other handlers come here even when the action refused, so the program's
    // callback must not take the call as proof that the document differs. The Undo and Redo items
    // come last, after the program has reacted.
    void changed() {
        model_.refresh();
        if (context_.changed) {
            context_.changed();
        }
        showUndoItems(platform::ModalDialogOpen());
    }

    // The table's Undo and Redo name the step as the program's do, and are greyed with them.
    void showUndoItems(bool readOnly) {
        const auto show = [readOnly](QAction* action, const std::function<MenuItemState()>& item) {
            if (action == nullptr) {
                return;
            }
            // Without a callback the action keeps its text and counts as enabled, so only readOnly
            // can grey it.
            const MenuItemState state = item ? item() : MenuItemState{action->text(), true};
            action->setText(state.text);
            action->setEnabled(state.enabled && !readOnly);
        };
        show(undoAction_, context_.undoItem);
        show(redoAction_, context_.redoItem);
    }

    // The command is tested first: a context without undo or redo does nothing and does not beep.
    void run(const std::function<void()>& command) {
        if (command && editable()) {
            command();
            changed();
        }
    }

    // The model's commit function. The rows are refreshed after a refusal as well, and the result
    // tells the model whether the value was taken.
    bool commit(int channel, TableColumn column, const QString& value) {
        if (!editable()) {
            return false;
        }
        const bool accepted = actions_.editCell(channel, column, value);
        changed();
        return accepted;
    }

    void fill(const QModelIndex& cell, const QString& value) {
        if (!editable()) {
            return;
        }
        const TableColumn column = ChannelTableModel::columnAt(cell.column());
        std::vector<int> channels = selectedChannels();
        // The edited cell's channel is filled even when its row is not selected. When it is, it
        // appears twice: rows 3, 4 and 5 filled from row 4 give 3, 4, 5, 4.
        channels.push_back(channelOf(cell.row()));
        actions_.fill(channels, column, value);
        changed();
    }

    void copy() { copy(selectedChannels()); }

    // Returns false, with the clipboard untouched, when there was no row to copy. cut() relies on
    // that to clear nothing.
    bool copy(const std::vector<int>& channels) {
        const CopiedRows copied = actions_.copy(channels);
        if (copied.rows == 0) {
            platform::beep();
            return false;
        }
        auto* data = new QMimeData;
        data->setText(QString::fromStdString(copied.text));
        data->setData(kCsvMime, QByteArray::fromStdString(copied.csv));
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        return true;
    }

    void paste() {
        if (!editable()) {
            return;
        }
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        std::string text;
        // Plain text comes first and CSV is read only when there is no text. The rows copied here
        // carry both, so they come back as text.
        if (data != nullptr && data->hasText()) {
            text = data->text().toStdString();
        } else if (data != nullptr && data->hasFormat(kCsvMime)) {
            text = data->data(kCsvMime).toStdString();
        }
        if (text.empty()) {
            platform::beep();
            return;
        }
        // The current cell's channel is where pasting starts; the selection plays no part.
        actions_.paste(currentChannel(), text);
        changed();
    }

    // Only what is cleared goes to the clipboard (memory 1 and the scan limits stay where they
    // are), so that pasting the cut rows does not put a second copy of them elsewhere.
    void cut() {
        if (!editable()) {
            return;
        }
        std::vector<int> channels = selectedChannels();
        std::erase_if(channels, [](int channel) { return !CanClearChannel(channel); });
        // Copying comes before clearing, so rows leave the document only once they are on the
        // clipboard. If the filter above removed every channel, copy() beeps and the cut ends
        // here.
        if (!copy(channels)) {
            return;
        }
        actions_.clear(channels, "Cut");
        changed();
    }

    void clear() {
        // The order gives a single beep: when editing is off, editable() has beeped already and
        // clear() is not called; otherwise a count of 0 cleared channels beeps.
        if (editable() && actions_.clear(selectedChannels()) == 0) {
            platform::beep();
        }
        changed();
    }

    // `direction` is -1 for up and +1 for down. The action returns the channels where the memories
    // now are, or nothing when they could not move; then the selection stays as it was.
    void move(int direction) {
        if (!editable()) {
            return;
        }
        const auto moved = actions_.move(selectedChannels(), direction);
        if (!moved) {
            platform::beep();
            return;
        }
        changed();
        // Selects the memories at their new channels, so that repeating the shortcut moves the
        // same ones on.
        select(*moved);
    }

    void drop(const std::vector<int>& rows, int target) {
        if (!editable()) {
            return;
        }
        // All the dragged view rows become channels before anything moves, because the move
        // changes what the rows show.
        std::vector<int> channels;
        for (const int row : rows) {
            channels.push_back(channelOf(row));
        }
        // A negative target stands for the end of the table and becomes one past the last scan
        // limit. The clamp below allows that value as its upper end and raises a target before the
        // first memory to the first memory.
        const int before = target < 0 ? kLastScanLimit + 1 : channelOf(target);
        if (const auto moved =
                actions_.moveTo(channels, std::clamp(before, kFirstMemory, kLastScanLimit + 1))) {
            changed();
            select(*moved);
        } else {
            platform::beep();
        }
    }

    void sortMemories() {
        if (!editable()) {
            return;
        }
        const std::optional<int> key = platform::ChooseItem(
            window_, QStringLiteral("Sort memories"),
            QStringLiteral("Sort the selected memories (or the bank of the memory) by:"),
            {QStringLiteral("Frequency"), QStringLiteral("Name")});
        if (!key) {
            return;
        }
        // The key is the index in the list above, so the order of its two texts and this test
        // belong together.
        if (!actions_.sort(selectedChannels(), *key == 0 ? SortKey::Frequency : SortKey::Name)) {
            platform::beep();
        }
        changed();
    }

    void openDialog(int channel) {
        if (!editable()) {
            return;
        }
        Documents& documents = context_.documents;
        // A full copy, not a reference: it is what the result is compared with, and it goes into
        // the undo step as the state to return to.
        const RadioDocument before = documents.currentDocument;
        documents.workBuffer = before;
        const int result = RunEditMemory(window_, documents.workBuffer, channel,
                                         context_.bandMemory, context_.editOptions);
        // An OK that left the document as it was records no step. A cancelled dialog gives a
        // negative result and fails the first test.
        if (result > 0 && documents.workBuffer != before) {
            // The cursors are checked in the work buffer before it is copied, so the current
            // document receives them already adjusted.
            CheckBankCursors(documents.workBuffer);
            documents.currentDocument = documents.workBuffer;
            // Numbered memories get the word: "Edit Memory " and the label. Home and the VFOs, at
            // 0 and below, get "Edit " and the label. The label is taken from the document before
            // the edit.
            documents.recordStep("Edit " + std::string(channel > 0 ? "Memory " : "") +
                                     ChannelLabel(before, channel),
                                 before);
        }
        changed();
    }

    void print() { DoPrintChannelTable(window_, context_.documents); }

    // Brings the rows and the title up to date; the table reads only while a dialog is open.
    bool poll() {
        // Picks up changes made outside this window, such as an undo from the main window.
        model_.refresh();
        window_->setWindowTitle(ChannelTableTitle(context_.documents.state.CurrentFileName));
        const bool readOnly = platform::ModalDialogOpen();
        model_.setReadOnly(readOnly);
        showUndoItems(readOnly);
        return readOnly;
    }

    // Members are built in this order, and it matters: model_ reads context_, filter_ takes
    // model_, and actions_ takes references from context_ and to sink_.
    ChannelTableContext context_;
    ChannelTableModel model_;
    ChannelTableFilter filter_;
    Sink sink_;
    ChannelTableActions actions_;
    platform::TableWindow* window_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
};

} // namespace

QString ChannelTableTitle(const QString& fileName) {
    return QStringLiteral("Channel Table - ") + fileName;
}

// When a table is already open, the new context is dropped and the open one keeps the context it
// was built with.
QWidget* ShowChannelTable(QWidget* owner, ChannelTableContext context) {
    QPointer<platform::TableWindow>& open = OpenWindow();
    if (open.isNull()) {
        open = (new ChannelTable(owner, std::move(context)))->window();
    }
    platform::ShowAndRaise(open);
    return open;
}

QWidget* OpenChannelTable() {
    return OpenWindow().data();
}

} // namespace zelmora::channels
