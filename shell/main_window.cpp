/*
 * Builds the main window's menu from the entry table and keeps it in step with the undo history,
 * the recent files and the panel. Command items go through addCommand, which enters them in
 * actions_ under their number; later code finds them by that number, and choosing one runs
 * DispatchCommand. The menu must be filled before the shortcuts, undo state and recent files are
 * set, as these look up items in it. Closing first asks about unsaved changes.
 */
#include "shell/main_window.h"

#include "model/undo_history.h"
#include "platform/help.h"
#include "shell/app.h"
#include "shell/app_icon.h"
#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/main_menu.h"
#include "shell/main_panel.h"
#include "shell/recent_files.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <utility>

namespace zelmora::shell {

// The documents and settings in `app` must be ready by now, because buildMenu reads the undo
// history and the recent files from them.
MainWindow::MainWindow(App& app)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      app_(app), client_(new QWidget(this)) {
    setObjectName(QLatin1String(kMainWindowName));
    setWindowTitle(QStringLiteral("Zelmora"));
    setWindowIcon(Ft3000Icon());
    setCentralWidget(client_);
    buildMenu();
}

MainWindow::~MainWindow() = default;

// With `before` null the item goes to the end of the menu. A command number used twice would leave
// only the later item in actions_.
QAction* MainWindow::addCommand(QMenu* menu, const char* text, int command, QAction* before) {
    auto* action = new QAction(text ? QString::fromLatin1(text) : QString(), menu);
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { DispatchCommand(app_, command); });
    menu->insertAction(before, action);
    actions_.insert(command, action);
    return action;
}

void MainWindow::buildMenu() {
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& entry : MainMenuEntries()) {
        const QString title = QString::fromLatin1(entry.menu);
        QMenu*& menu = menus[title];
        if (!menu)
            menu = menuBar()->addMenu(title);
        QMenu* target = menu;
        if (entry.popup) {
            const QString popupTitle = title + u'|' + QString::fromLatin1(entry.popup);
            QMenu*& popup = menus[popupTitle];
            if (!popup)
                popup = menu->addMenu(QString::fromLatin1(entry.popup));
            target = popup;
        }
        if (entry.text)
            addCommand(target, entry.text, entry.command);
        else
            target->addSeparator();
    }
    // The table must keep this exact title, or fileMenu_ would be null when recent files and debug
    // items are inserted.
    fileMenu_ = menus.value(QStringLiteral("&File"));
    // Each platform's own keys for the usual commands, shown in the menu; where a platform has
    // none for one (Save As and Quit on some), the keys most programs take.
    const struct {
        int command;
        QKeySequence::StandardKey key;
        const char* otherwise;
    } usualKeys[] = {
        {command::kNew, QKeySequence::New, "Ctrl+N"},
        {command::kOpen, QKeySequence::Open, "Ctrl+O"},
        {command::kSave, QKeySequence::Save, "Ctrl+S"},
        {command::kSaveAs, QKeySequence::SaveAs, "Ctrl+Shift+S"},
        {command::kPrint, QKeySequence::Print, "Ctrl+P"},
        {command::kExit, QKeySequence::Quit, "Ctrl+Q"},
        {command::kHelpContents, QKeySequence::HelpContents, "F1"},
    };
    // Each command in this list must have an entry in the menu table, since its action is used
    // directly.
    for (const auto& usual : usualKeys) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(usual.key);
        if (keys.isEmpty())
            keys << QKeySequence(QString::fromLatin1(usual.otherwise));
        commandAction(usual.command)->setShortcuts(keys);
    }
    commandAction(command::kUndo)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    commandAction(command::kRedo)
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    commandAction(command::kChannelTable)->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    showUndoState(app_.documents.history, true);
    showRecentFiles(ReadRecentFiles(app_.settings.profile));
}

void MainWindow::showRecentFiles(const QStringList& files) {
    // Old items leave actions_ before they are deleted, so that commandAction cannot return a dead
    // pointer.
    for (QAction* action : std::as_const(recentFiles_)) {
        actions_.remove(action->data().toInt());
        delete action;
    }
    recentFiles_.clear();
    if (files.isEmpty())
        return;
    // Above the separator over "E&xit" (and the diagnostic items), a group of their own.
    QAction* exitItem = commandAction(command::kExit);
    // The loop ends with the last separator above Exit, or with Exit itself if there is none. From
    // Print, separator, Exit the menu becomes Print, new separator, files, separator, Exit.
    QAction* before = exitItem;
    for (QAction* item : fileMenu_->actions()) {
        if (item == exitItem)
            break;
        if (item->isSeparator())
            before = item;
    }
    auto* separator = new QAction(fileMenu_);
    separator->setSeparator(true);
    fileMenu_->insertAction(before, separator);
    recentFiles_ << separator;
    // Each item goes in front of the same `before`, so the files keep their order; those past
    // kRecentFileCount are left out.
    for (int i = 0; i < files.size() && i < kRecentFileCount; ++i) {
        QAction* item = addCommand(fileMenu_, nullptr, command::kRecentFile1 + i, before);
        item->setText(RecentFileMenuText(i, files[i]));
        item->setStatusTip(files[i]);
        recentFiles_ << item;
    }
}

void MainWindow::showUndoState(const UndoHistory& history, bool available) {
    const auto show = [available](QAction* action, const char* text, const std::string& step) {
        QString label = QString::fromLatin1(text);
        // A '&' in the step's name is doubled, or the menu would take it for a mnemonic: "A&B"
        // gives "&Undo A&&B".
        if (!step.empty())
            label += u' ' + QString::fromStdString(step).replace(u'&', QStringLiteral("&&"));
        action->setText(label);
        action->setEnabled(available && !step.empty());
    };
    show(commandAction(command::kUndo), "&Undo", history.undoName());
    show(commandAction(command::kRedo), "&Redo", history.redoName());
}

void MainWindow::showPanelChangePending() {
    QAction* undo = commandAction(command::kUndo);
    QAction* redo = commandAction(command::kRedo);
    if (undo == nullptr || redo == nullptr)
        return;
    // The same name that PanelToDocument records, so the label still fits once the step is in the
    // history.
    undo->setText(QStringLiteral("&Undo Panel settings"));
    undo->setEnabled(true);
    redo->setText(QStringLiteral("&Redo"));
    redo->setEnabled(false);
}

QAction* MainWindow::commandAction(int command) const {
    return actions_.value(command, nullptr);
}

void MainWindow::insertDebugItems() {
    // The presence of kListDocument marks the whole set as inserted, so a second call adds
    // nothing; the check relies on that command being in DebugMenuEntries.
    if (actions_.contains(command::kListDocument))
        return;
    QAction* exitItem = commandAction(command::kExit);
    for (const MenuEntry& entry : DebugMenuEntries())
        addCommand(fileMenu_, entry.text, entry.command, exitItem);
}

// With a panel 300 pixels wide and a border of 2, the panel moves to -2 and the client area
// becomes 296 wide, which cuts off the border on both sides.
void MainWindow::fitToPanel(QWidget* panel, int border) {
    // The panel's own border lies just outside the client area.
    panel->move(-border, -border);
    client_->setFixedSize(panel->width() - 2 * border, panel->height() - 2 * border);
    // This constraint ties the window to its layout's size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ConfirmSaveChanges(app_.documents, app_.settings, app_.windows)) {
        event->ignore();
        return;
    }
    // Help closes only after the prompt has agreed, so a cancelled close leaves it open.
    platform::closeHelp();
    event->accept();
    emit closed();
}

// Passes the keyboard focus on to the panel: to the child that last had it, or to the auto
// power-off list if none did.
void MainWindow::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    // The panel object can exist without a widget, before createModeless and after destroy, so
    // both are checked.
    if (MainPanel* panel = app_.windows.panel(); panel && panel->widget()) {
        QWidget* last = panel->widget()->focusWidget();
        if (last)
            last->setFocus();
        else if (QWidget* first = panel->control(panel_id::kAutoPowerOff))
            first->setFocus();
    }
}

} // namespace zelmora::shell
