// Memory > View from the main window: the channel list over the main window, the edit dialog
// over the list, and the current document changed only by the list's OK.
#include "channels/edit_memory_form.h"
#include "channels/edit_memory_template.h"
#include "channels/memory_list_form.h"
#include "forms/form.h"
#include "model/channel_numbering.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace zelmora::shell::test {
namespace {

namespace seam = platform::testing;
using channels::list_id::kList;

class MemoryViewCommand : public ShellTest {
protected:
    // The hook refers to local variables of the test body, which are gone by now, so it is removed
    // before the base class takes the program down.
    void TearDown() override {
        seam::setFormShownHook({});
        ShellTest::TearDown();
    }
};

// Select memory 2, Edit, type a frequency, OK in the edit dialog, then `listButton` in the list.
TEST_F(MemoryViewCommand, AnEditTakenOverByOkMarksTheDocumentAndCancelDropsIt) {
    const struct {
        const char* name;
        int listButton;
        bool modified;
    } cases[] = {
        {"OK", channels::list_id::kOk, true},
        {"Cancel, then Yes", channels::list_id::kCancel, false},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app().documents.currentDocument = NewDocumentBytes();
        // The programmed flag and the in-use mark are set separately. Both are set before the
        // snapshot, so the Cancel case compares against a document that already has them.
        ChannelAt(app().documents.currentDocument, 2)->setProgrammed(true);
        SetChannelInUse(app().documents.currentDocument, 2, true);
        app().documents.state.Modified = false;
        const RadioDocument before = app().documents.currentDocument;
        ClearMessages();
        // The question is asked while DispatchCommand is still running, so its answer has to be
        // waiting beforehand. The OK case must not ask it.
        seam::queueMessageAnswer(MessageAnswer::Yes); // "Cancel all changes ...?"
        QWidget* listOwner = nullptr;
        QWidget* editOwner = nullptr;
        QString lineAfterEdit;
        // One hook serves both dialogs and is entered again from inside itself: the click on Edit
        // shows the edit dialog, whose call finishes before the list's call goes on. The form's
        // type tells the two apart.
        seam::setFormShownHook([&](forms::Form& form) {
            QWidget* window = platform::windowOf(form);
            QApplication::setActiveWindow(window);
            if (dynamic_cast<channels::EditMemoryForm*>(&form) != nullptr) {
                editOwner = window->parentWidget();
                auto* rx = qobject_cast<QLineEdit*>(
                    platform::controlWidget(form, channels::edit_id::kRxFrequency));
                // With the old text selected, the typed digits replace it instead of being
                // inserted into it.
                rx->selectAll();
                QTest::keyClicks(rx, "146.94");
                QTest::mouseClick(platform::controlWidget(form, forms::kIdOk), Qt::LeftButton);
                return;
            }
            listOwner = window->parentWidget();
            auto* list = qobject_cast<QListWidget*>(platform::controlWidget(form, kList));
            // Rows count from 0, so item 1 is memory 2. The click goes to the viewport because the
            // item rectangles are in its coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
            QTest::mouseClick(platform::controlWidget(form, channels::list_id::kEdit),
                              Qt::LeftButton);
            // The edit dialog has closed by the time the click on Edit returns, so this reads the
            // line as the list redrew it.
            lineAfterEdit = list->item(1)->text();
            QTest::mouseClick(platform::controlWidget(form, c.listButton), Qt::LeftButton);
            // A list that its button failed to close would keep the command waiting; ending it
            // here lets the checks below report the failure.
            if (form.isOpen()) {
                form.endDialog(-1);
            }
        });
        EXPECT_TRUE(DispatchCommand(app(), command::kMemoryView));
        EXPECT_EQ(listOwner, static_cast<QWidget*>(app().windows.mainWindow()));
        EXPECT_NE(editOwner, nullptr);
        EXPECT_NE(editOwner, static_cast<QWidget*>(
                                 app().windows.mainWindow())); // the edit dialog is the list's
        // This holds in the Cancel case too: the list shows the edit before the document has it,
        // and Cancel must drop it.
        EXPECT_TRUE(lineAfterEdit.contains(QStringLiteral("146.940")))
            << lineAfterEdit.toStdString();
        EXPECT_EQ(app().documents.state.Modified, c.modified);
        if (c.modified) {
            // The typed 146.94 is stored as a whole number, multiplied by 100000.
            EXPECT_EQ(ChannelAt(app().documents.currentDocument, 2)->rxFrequency(), 14694000);
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_TRUE(app().documents.currentDocument == before);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text, QStringLiteral("Cancel all changes to memory channels?"));
        }
    }
}

} // namespace
} // namespace zelmora::shell::test
