// The channel table in its real window on the offscreen platform: opened from a document,
// edited from the keyboard as a user does (typing, Enter, Escape, Ctrl+Enter, the menu keys),
// read by a screen reader as a table, its layout kept in the profile, printed to a PDF.

#include "channels/channel_table_cells.h"
#include "channels/channel_table_print.h"
#include "channels/channel_table_window.h"
#include "channels/edit_memory_form.h"
#include "model/channel_numbering.h"
#include "model/memory_channel.h"
#include "platform/form_window.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "platform/profile.h"
#include "platform/table_window.h"
#include "session/documents.h"
#include "tests/support/channel_documents.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zelmora::channels {
namespace {

namespace seam = platform::testing;

class ChannelTableWindow : public ::testing::Test {
protected:
    void SetUp() override {
        documents_.currentDocument = testing::ChannelDocument(10);
        documents_.state.CurrentFileName = QStringLiteral("RADIO.RDF");
        documents_.startHistory();
        seam::scriptMessages(true);
        seam::scriptPrintDialogs(true);
        profile_ = std::make_unique<platform::Profile>(dir_.filePath("zelmora.ini"));
    }
    void TearDown() override {
        if (QWidget* open = OpenChannelTable()) {
            delete open;
        }
        seam::setFormShownHook({});
        seam::clearShownMessages();
        seam::clearShownPrintDialogs();
        seam::clearChoices();
    }

    platform::TableWindow* open() {
        QWidget* window = ShowChannelTable(nullptr, {documents_,
                                                     bands_,
                                                     {},
                                                     profile_.get(),
                                                     [this] { ++changes_; },
                                                     [this] { documents_.undo(); },
                                                     [this] { documents_.redo(); },
                                                     {},
                                                     {}});
        auto* table = dynamic_cast<platform::TableWindow*>(window);
        EXPECT_NE(table, nullptr);
        QApplication::setActiveWindow(table);
        table->view()->setFocus();
        return table;
    }
    platform::TableWindow* table() {
        return dynamic_cast<platform::TableWindow*>(OpenChannelTable());
    }
    QTableView* view() { return table()->view(); }
    // The current cell, by channel row and column (the view in the table's own order).
    void go(int row, TableColumn column) {
        view()->setCurrentIndex(view()->model()->index(row, static_cast<int>(column)));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // Each key to the widget with the focus then: the first one opens the cell's editor.
    void type(const QString& text) {
        for (const QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view();
            QTest::keyClicks(target, QString(c));
        }
    }
    QString cell(int row, TableColumn column) {
        return view()->model()->index(row, static_cast<int>(column)).data().toString();
    }

    QTemporaryDir dir_;
    std::unique_ptr<platform::Profile> profile_;
    Documents documents_;
    BandMemory bands_;
    int changes_ = 0;
};

TEST_F(ChannelTableWindow, IsAResizableModelessWindowTitledAfterTheFile) {
    platform::TableWindow* table = open();
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Channel Table - RADIO.RDF"));
    EXPECT_TRUE(table->isWindow());
    EXPECT_EQ(table->windowModality(), Qt::NonModal);
    EXPECT_NE(table->minimumSize(), table->maximumSize());
    EXPECT_EQ(ShowChannelTable(nullptr, {documents_, bands_, {}, nullptr, {}, {}, {}, {}, {}}),
              table);
    documents_.state.CurrentFileName = QStringLiteral("OTHER.RDF");
    table->pollNow();
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Channel Table - OTHER.RDF"));
}

// While a cell is in editing its keys are the editor's: Ctrl+V pastes into the text, and Alt+Up
// moves no memory (it leaves the cell as Up does), so what is typed lands in the memory it was
// typed for. A row item chosen from the menu then does nothing.
TEST_F(ChannelTableWindow, TheTableKeysWaitWhileACellIsInEditing) {
    open();
    go(4, TableColumn::Name);
    type(QStringLiteral("NE"));
    QApplication::clipboard()->setText(QStringLiteral("W"));
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(table()->editing());
    EXPECT_EQ(documents_.history.undoName(), "");
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(cell(4, TableColumn::Name), QStringLiteral("NEW"));
    EXPECT_EQ(cell(3, TableColumn::Name), QStringLiteral("R04"));
    EXPECT_EQ(documents_.history.undoName(), "Edit 1-05 Name");

    go(4, TableColumn::Name);
    type(QStringLiteral("X"));
    ASSERT_TRUE(table()->editing());
    const RadioDocument before = documents_.currentDocument;
    table()->action(QStringLiteral("Move &up"))->trigger();
    table()->action(QStringLiteral("C&lear"))->trigger();
    EXPECT_EQ(documents_.currentDocument, before);
    EXPECT_TRUE(table()->editing());
    key(Qt::Key_Escape);
}

// Typing starts editing the cell; Enter commits; the step is named after the cell.
TEST_F(ChannelTableWindow, TypingAFrequencyAndEnterChangesTheDocument) {
    open();
    go(3, TableColumn::Receive);
    type(QStringLiteral("146.52"));
    ASSERT_TRUE(table()->editing());
    key(Qt::Key_Return);
    EXPECT_FALSE(table()->editing());
    EXPECT_EQ(cell(3, TableColumn::Receive), QStringLiteral("146.520"));
    EXPECT_EQ(ChannelAt(documents_.currentDocument, 4)->rxFrequency(), 14652000);
    EXPECT_EQ(documents_.history.undoName(), "Edit 1-04 Receive");
    EXPECT_TRUE(documents_.state.Modified);
    EXPECT_GT(changes_, 0);
    // Ctrl+Z in the table undoes it.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(3, TableColumn::Receive), QStringLiteral("440.050"));
}

// A refused value shows the dialog's message and the cell stays in editing with what was
// typed; Escape then leaves the document as it was.
TEST_F(ChannelTableWindow, ARefusedValueKeepsTheCellInEditing) {
    open();
    const RadioDocument before = documents_.currentDocument;
    go(3, TableColumn::Receive);
    key(Qt::Key_F2);
    ASSERT_TRUE(table()->editing());
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    field->selectAll();
    type(QStringLiteral("52.525"));
    key(Qt::Key_Return);
    ASSERT_EQ(seam::shownMessages().size(), 1u);
    EXPECT_EQ(seam::shownMessages()[0].text,
              QStringLiteral("A valid receive frequency is required"));
    EXPECT_EQ(seam::shownMessages()[0].caption, QStringLiteral("Zelmora"));
    EXPECT_TRUE(table()->editing());
    EXPECT_EQ(field->text(), QStringLiteral("52.525"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(table()->editing());
    EXPECT_EQ(documents_.currentDocument, before);
    EXPECT_FALSE(documents_.history.canUndo());
}

// With a real message box (closed by Enter as a user does) the cell also stays in editing.
TEST_F(ChannelTableWindow, ARealMessageBoxLeavesTheCellInEditing) {
    seam::scriptMessages(false);
    open();
    go(3, TableColumn::Receive);
    key(Qt::Key_F2);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    field->selectAll();
    type(QStringLiteral("52.525"));
    QString shown;
    QTimer answer; // looks until the box is up, then presses Enter in it
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            answer.stop();
            shown = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    answer.start();
    key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(shown, QStringLiteral("Zelmora"));
    EXPECT_TRUE(table()->editing());
    EXPECT_EQ(field->text(), QStringLiteral("52.525"));
    seam::scriptMessages(true);
}

// The program ending with a cell in editing (the main window takes the table along) stores
// nothing into a table that is half gone.
TEST_F(ChannelTableWindow, DestroyedWithACellInEditingChangesNothing) {
    open();
    const RadioDocument before = documents_.currentDocument;
    go(3, TableColumn::Receive);
    type(QStringLiteral("146.52"));
    ASSERT_TRUE(table()->editing());
    delete table();
    EXPECT_EQ(OpenChannelTable(), nullptr);
    EXPECT_EQ(documents_.currentDocument, before);
}

// A list cell opens on its value; an on/off cell toggles with Enter.
TEST_F(ChannelTableWindow, ListsAndChecks) {
    open();
    go(0, TableColumn::Power);
    key(Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), QStringLiteral("Low 1"));
    list->setCurrentIndex(list->findText(QStringLiteral("High")));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(0, TableColumn::Power), QStringLiteral("High"));
    go(0, TableColumn::Am);
    key(Qt::Key_Return);
    EXPECT_TRUE(ChannelAt(documents_.currentDocument, 1)->am());
    EXPECT_EQ(documents_.history.undoName(), "Edit 1-01 AM");
}

// Ctrl+Enter commits the edited value to that column of every selected row.
TEST_F(ChannelTableWindow, CtrlEnterFillsTheSelectedRows) {
    open();
    view()->selectionModel()->select(
        QItemSelection(view()->model()->index(0, 0), view()->model()->index(2, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view()->selectionModel()->setCurrentIndex(
        view()->model()->index(0, static_cast<int>(TableColumn::Name)),
        QItemSelectionModel::NoUpdate);
    key(Qt::Key_F2);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    field->selectAll();
    type(QStringLiteral("NET"));
    key(Qt::Key_Return, Qt::ControlModifier);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cell(row, TableColumn::Name), QStringLiteral("NET")) << row;
    }
    EXPECT_EQ(cell(3, TableColumn::Name), QStringLiteral("R04"));
    EXPECT_EQ(documents_.history.undoName(), "Edit 3 channels Name");
}

// Copy, paste, cut, clear and move through their keys; the clipboard holds the rows as text
// and as text/csv.
TEST_F(ChannelTableWindow, ClipboardAndMoveKeys) {
    platform::TableWindow* table = open();
    table->selectRows({0, 1});
    key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("Location\tName\tFrequency")));
    EXPECT_EQ(data->text().count(u'\n'), 3);
    EXPECT_TRUE(data->data(QStringLiteral("text/csv")).startsWith("Location,Name,Frequency"));

    go(29, TableColumn::Memory);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(29, TableColumn::Name), QStringLiteral("R01"));
    EXPECT_EQ(cell(30, TableColumn::Name), QStringLiteral("R02"));
    EXPECT_EQ(documents_.history.undoName(), "Paste 2 channels");

    table->selectRows({29});
    key(Qt::Key_Delete);
    EXPECT_EQ(cell(29, TableColumn::Receive), QString());
    EXPECT_EQ(documents_.history.undoName(), "Clear 1 channel");

    table->selectRows({4});
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(cell(3, TableColumn::Name), QStringLiteral("R05"));
    EXPECT_EQ(documents_.history.undoName(), "Move 1-05");
    EXPECT_EQ(table->selectedRows(), (std::vector<int>{3})); // the selection moves along
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(cell(4, TableColumn::Name), QStringLiteral("R05"));

    table->selectRows({5});
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(cell(5, TableColumn::Receive), QString());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("R06")));
    EXPECT_EQ(documents_.history.undoName(), "Cut 1 channel");

    // Memory 1 is never cleared, so a cut leaves it out of the clipboard too.
    table->selectRows({0, 1});
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(cell(0, TableColumn::Name), QStringLiteral("R01"));
    EXPECT_EQ(cell(1, TableColumn::Receive), QString());
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("R01")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("R02")));
}

TEST_F(ChannelTableWindow, SortMemoriesAsksFrequencyOrName) {
    platform::TableWindow* table = open();
    table->selectRows({0, 1, 2, 3});
    seam::queueChoice(0);
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(seam::shownChoices().size(), 1u);
    EXPECT_EQ(documents_.history.undoName(), "Sort memories");
    EXPECT_EQ(cell(0, TableColumn::Receive), QStringLiteral("144.075"));
}

// Shift+F2 and a double click on the Memory cell open the edit dialog of the row's channel;
// while it is open the table reads only.
TEST_F(ChannelTableWindow, ShiftF2OpensTheEditDialogAndTheTableReadsOnlyMeanwhile) {
    platform::TableWindow* table = open();
    go(80, TableColumn::Memory); // Home
    QString caption;
    bool readOnly = false;
    seam::setFormShownHook([&](forms::Form& form) {
        caption = form.caption();
        table->pollNow();
        readOnly =
            table->readOnly() && !view()->model()->index(0, 1).flags().testFlag(Qt::ItemIsEditable);
        form.endDialog(-1);
    });
    key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(caption, QStringLiteral("Edit Home"));
    EXPECT_TRUE(readOnly);
    table->pollNow();
    EXPECT_FALSE(table->readOnly());
    caption.clear();
    const QRect memory = view()->visualRect(view()->model()->index(1, 0));
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, memory.center());
    EXPECT_EQ(caption, QStringLiteral("Edit Memory 1-02"));
}

// Every action of the window stands in its menu bar with a key, and in the context menu.
TEST_F(ChannelTableWindow, EveryActionHasAKeyAndAMenuEntry) {
    platform::TableWindow* table = open();
    QStringList inMenus;
    for (QAction* menu : table->menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            inMenus << action->text();
            EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
        }
    }
    for (const char* text :
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "C&lear", "Fill &selected rows", "&Find",
          "&Edit memory...", "Move &up", "Move &down", "&Sort memories...", "&Print table...",
          "Clo&se", "&Channel table"}) {
        EXPECT_TRUE(inMenus.contains(QString::fromLatin1(text))) << text;
    }
    EXPECT_EQ(table->view()->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_NE(table->view()->actions().size(), 0);
}

TEST_F(ChannelTableWindow, F1ShowsTheTablesHelpPage) {
    open();
    key(Qt::Key_F1);
    EXPECT_EQ(platform::currentHelpPage(), QStringLiteral("channel_table.html"));
    platform::closeHelp();
}

TEST_F(ChannelTableWindow, TheFilterFieldShowsOnlyMatchingRows) {
    platform::TableWindow* table = open();
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), table->filterField());
    type(QStringLiteral("r07"));
    EXPECT_EQ(view()->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, TableColumn::Memory), QStringLiteral("1-07"));
}

// A change made elsewhere shows at once (the next look, a tenth of a second at most).
TEST_F(ChannelTableWindow, ChangesMadeElsewhereShow) {
    platform::TableWindow* table = open();
    ChannelAt(documents_.currentDocument, 1)->setAlphaTag("NEW");
    table->pollNow();
    EXPECT_EQ(cell(0, TableColumn::Name), QStringLiteral("NEW"));
}

TEST_F(ChannelTableWindow, SizePlaceAndColumnsAreKeptInTheProfile) {
    platform::TableWindow* table = open();
    table->resize(700, 400);
    table->view()->horizontalHeader()->resizeSection(1, 123);
    table->view()->horizontalHeader()->moveSection(8, 1); // Name next to Memory
    table->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(OpenChannelTable(), nullptr);
    EXPECT_TRUE(profile_->read(QStringLiteral("ChannelTableGeometry")).has_value());
    table = open();
    EXPECT_EQ(table->size(), QSize(700, 400));
    EXPECT_EQ(table->view()->horizontalHeader()->sectionSize(1), 123);
    EXPECT_EQ(table->view()->horizontalHeader()->logicalIndex(1), 8);
}

// A screen reader meets a table: its column names, each cell's text, the current cell as it
// moves (the offscreen platform has no screen reader to send events to, so the table's own
// answer about its focused cell stands for them).
TEST_F(ChannelTableWindow, AScreenReaderReadsATable) {
    open();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->columnCount(), 16);
    EXPECT_EQ(cells->rowCount(), 85);
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Memory"));
    EXPECT_EQ(cells->columnDescription(15), QStringLiteral("Comment"));
    EXPECT_EQ(cells->cellAt(3, 0)->text(QAccessible::Name), QStringLiteral("1-04"));
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("440.0125"));
    EXPECT_EQ(cells->cellAt(5, static_cast<int>(TableColumn::Skip))->text(QAccessible::Name),
              QStringLiteral("On"));
    EXPECT_EQ(cells->cellAt(0, static_cast<int>(TableColumn::Skip))->text(QAccessible::Name),
              QStringLiteral("Off"));

    go(2, TableColumn::Memory);
    key(Qt::Key_Down);
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("1-04"));
    EXPECT_EQ(focused->role(), QAccessible::Cell);
    key(Qt::Key_Right);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), QStringLiteral("440.050"));
}

QString PdfText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

TEST_F(ChannelTableWindow, PrintTablePrintsEveryColumnWithFileDateAndPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    open();
    const QString pdf = dir_.filePath("table.pdf");
    seam::queuePrintDialogAnswer({true, 1, pdf});
    key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(seam::shownPrintDialogs().size(), 1u);
    const QString text = PdfText(pdf);
    for (const char* title :
         {"Memory", "Receive", "Offset", "Shift/TX", "Tone", "DCS", "Step", "Power", "Name",
          "Display", "Skip", "Mask", "AM", "Priority", "Paging", "Comment"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(title))) << title;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Zelmora file: RADIO.RDF")));
    EXPECT_TRUE(text.contains(PrintDate()));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sub VFO")));
    // The same lines as zelmora-cli print --table writes: every row of the printout, in order.
    const TablePrintout printout =
        ChannelTablePrintout(documents_.currentDocument, QStringLiteral("RADIO.RDF"), PrintDate());
    const auto words = [](const QString& line) { return line.simplified(); };
    QStringList printed;
    for (const QString& line : text.split(u'\n')) {
        printed << words(line);
    }
    qsizetype at = 0;
    for (const QString& row : printout.rows) {
        at = printed.indexOf(words(row), at);
        ASSERT_GE(at, 0) << row.toStdString();
    }
}

} // namespace
} // namespace zelmora::channels
