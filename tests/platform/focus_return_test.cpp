// Keys typed right after a modal window closes reach the control that had the focus before it.
#include "dialog_fixture.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// Closes whatever modal window is up once the event loop runs.
void closeTheModalWindowSoon() {
    // The callback needs a running event loop, which the modal window supplies. It must therefore
    // be queued before the blocking call that opens the window.
    QTimer::singleShot(0, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal->reject();
        }
    });
}

struct ModalCase {
    const char* name;
    // Returns only once the modal window has closed, so the caller can check the focus straight
    // afterwards.
    std::function<void(QWidget* owner)> run;
};

const ModalCase kModals[] = {
    {"message box",
     [](QWidget* owner) {
         closeTheModalWindowSoon();
         showMessage(owner, QStringLiteral("Hello"), QStringLiteral("Zelmora"), MessageIcon::None);
     }},
    {"file dialog",
     [](QWidget* owner) {
         testing::scriptFileDialogs(false);
         closeTheModalWindowSoon();
         FileDialogRequest request;
         request.title = QStringLiteral("Open");
         request.initialDirectory = QDir::tempPath();
         getOpenFileName(owner, request);
     }},
    {"template dialog",
     [](QWidget* owner) {
         test::RecordingDialog dialog;
         // The hook ends the dialog as soon as it is shown, so exec returns without user input. It
         // is reset afterwards so that it does not close later dialogs.
         testing::setDialogShownHook([](Dialog& shown) { shown.endDialog(0); });
         dialog.exec(owner);
         testing::setDialogShownHook({});
     }},
};

TEST(FocusReturn, KeysTypedAfterAModalWindowClosesReachTheControlThatHadTheFocus) {
    for (const ModalCase& modal : kModals) {
        SCOPED_TRACE(modal.name);
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        second->move(0, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The focus goes to the second field, so falling back to the first one after the modal
        // window would be noticed.
        second->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), second);

        modal.run(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 1000));
        ASSERT_EQ(QApplication::focusWidget(), second);
        // Keys go to whatever widget has the focus, as real typing would, and the texts of both
        // fields then show where they landed.
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        EXPECT_EQ(second->text(), QStringLiteral("ab"));
        EXPECT_TRUE(first->text().isEmpty());
    }
}

} // namespace
} // namespace zelmora::platform
