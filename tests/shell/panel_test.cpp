// The main settings panel in the program's window: a loaded file shown unchanged, what the user
// does on its widgets reaching the document, the save prompt, the keyboard. Its rules without a
// window are in main_panel_form_test.cpp.

#include "model/image_map.h"
#include "platform/file_dialog.h"
#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace zelmora::shell::test {
namespace {

using namespace panel_id;

class PanelTest : public ShellTest {
protected:
    // The pointer is dereferenced without a check, so a test must call start() before it uses the
    // panel.
    MainPanel& panel() { return *app().windows.panel(); }
    std::uint8_t imageByte(std::size_t offset) {
        return app().documents.currentDocument.image()[offset];
    }
    // This changes the document alone; the panel keeps showing the old value until DocumentToPanel
    // runs.
    void setImageByte(std::size_t offset, std::uint8_t value) {
        app().documents.currentDocument.image()[offset] = value;
    }
};

TEST_F(PanelTest, UntouchedPanelLeavesTheDocumentUnmodified) {
    RadioDocument stored = NewDocumentBytes();
    // 7 is not one of the list entries, so it is shown as text and has to be read back from that
    // text unchanged.
    stored.image()[img::kTxTimeout] = 7;
    stored.image()[img::kSettings750] = 0xFF;
    // All the fields are within range, so storing them must change nothing. 0x53 is sub-display 4,
    // duplex 1 and the two low bits; 0x7D below is cross band, AM/FM 2, lock all, PTT lock and
    // scan mode 1.
    stored.image()[img::kSettings751] = 0x53;
    stored.image()[img::kSettings753] = 0x7D;
    stored.setDocumentComment("Caf\xE9 \x80 5");
    const QString file = writeRadioFile("settings.rdf", &stored);
    start({file});
    // Without this, a file that failed to load would leave the comparison below running against
    // some other document.
    ASSERT_EQ(app().documents.state.CurrentPath, file);
    EXPECT_FALSE(PanelToDocument(app().documents, app().windows));
    EXPECT_FALSE(app().documents.state.Modified);
    EXPECT_EQ(app().documents.currentDocument, stored);
}

// What the widgets show is the form's state, and what the user does on them reaches the document.
TEST_F(PanelTest, TheUsersTypingClicksAndChoicesOnTheWidgetsReachTheDocument) {
    start();
    setImageByte(img::kTxTimeout, 7);
    setImageByte(img::kSettings750, 0x00);
    setImageByte(img::kSettings753, 0x08); // Lock dial
    DocumentToPanel(app().documents, app().windows);
    auto* timeout = qobject_cast<QComboBox*>(panel().control(kTransmitTimeout));
    auto* lock = qobject_cast<QComboBox*>(panel().control(kDialPanelLock));
    ASSERT_TRUE(timeout && lock);
    EXPECT_EQ(timeout->currentText(), QStringLiteral("7 minutes"));
    EXPECT_EQ(lock->currentText(), QStringLiteral("Lock dial"));

    // The field reads "7 minutes"; selecting it all makes the typed 12 replace the text.
    timeout->lineEdit()->selectAll();
    QTest::keyClicks(timeout->lineEdit(), "12");
    QTest::mouseClick(panel().control(kDualWatch), Qt::LeftButton);
    // One step down goes from entry 1 to entry 2, which adds bit 4 to the stored 0x08 and gives
    // 0x18.
    QTest::keyClick(lock, Qt::Key_Down); // Lock all
    EXPECT_TRUE(PanelToDocument(app().documents, app().windows));
    EXPECT_EQ(imageByte(img::kTxTimeout), 12);
    EXPECT_EQ(imageByte(img::kSettings750), 0x04);
    EXPECT_EQ(imageByte(img::kSettings753), 0x18);
    EXPECT_EQ(timeout->currentText(), QStringLiteral("12 minutes")); // the stored value, shown
}

TEST_F(PanelTest, ShorterCommentKeepsTheOldBytesAfterItsTerminator) {
    start();
    panel().setText(kComment, QStringLiteral("ABCDEF"));
    PanelToDocument(app().documents, app().windows);
    panel().setText(kComment, QStringLiteral("AB"));
    PanelToDocument(app().documents, app().windows);
    // The comment starts at byte 100 of the document, and the saved file below is read at the same
    // position.
    const auto* bytes = app().documents.currentDocument.data() + 100;
    // The length 7 is given explicitly because the text contains zero bytes. Storing "AB" writes
    // A, B and a zero over the C, and DEF remains from the longer comment.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 7), std::string("AB\0DEF\0", 7));

    app().documents.state.Modified = true;
    const QString file = path(QStringLiteral("comment.rdf"));
    platform::testing::queueFileChoice(file);
    ASSERT_TRUE(SaveDocumentAs(app().documents, app().settings, app().windows));
    EXPECT_EQ(ReadBytes(file).mid(100, 7), QByteArray("AB\0DEF\0", 7));
}

TEST_F(PanelTest, ChangedToggleAloneBringsTheSavePromptOnExit) {
    start();
    // The test does not copy the panel to the document, so closing the window has to do that
    // before it decides whether anything changed.
    panel().check(kDualWatch, !panel().isChecked(kDualWatch));
    // Cancel must stop the closing: close() returns false and the window stays visible.
    platform::testing::queueMessageAnswer(platform::MessageAnswer::Cancel);
    EXPECT_FALSE(app().windows.mainWindow()->close());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "NONAME.RDF has been changed.\nSave file before closing?");
    EXPECT_TRUE(app().windows.mainWindow()->isVisible());
}

TEST_F(PanelTest, TabMovesThroughTheControlsInLayoutOrder) {
    start();
    const int order[] = {kAutoPowerOff, kTransmitTimeout, kScanMode,          kSubDisplay,
                         kComment,      kDialPanelLock,   kPttLock,           kDuplex,
                         kAmFm,         kKeypadBeep,      kAutoRepeaterShift, kDualWatch,
                         kPriorityScan, kSpectrumScope,   kCrossBand};
    // Keyboard focus belongs to the active window, so the main window is activated before the
    // first control takes the focus.
    QApplication::setActiveWindow(app().windows.mainWindow());
    panel().control(order[0])->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The key goes to whatever widget has the focus now, so a wrong step also shifts the
        // starting point of the steps after it.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focused, &tab);
        QWidget* expected = panel().control(order[i]);
        QWidget* now = QApplication::focusWidget();
        // An editable list can pass the focus to the entry field inside it, so a widget within the
        // expected control counts as well.
        EXPECT_TRUE(now == expected || (now && expected && expected->isAncestorOf(now)))
            << "after control " << order[i - 1];
    }
}

} // namespace
} // namespace zelmora::shell::test
