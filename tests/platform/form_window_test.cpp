// A form that is no Dialog, run in a real window: the widgets show the form's state, the user's
// actions on the widgets reach the form, and the window's services (messages, owner-drawn
// lines, the shown hook) work for it as for a Dialog.
#include "forms/form.h"
#include "platform/dialog.h"
#include "platform/form_window.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace zelmora::platform::test {
namespace {

enum : int { kName = 10, kShown = 11, kList = 12, kWarn = 13 };

forms::DialogTemplate channelTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgChannels");
    t.caption = QStringLiteral("Channels");
    t.width = 160;
    t.height = 120;
    t.controls = {
        {kName, forms::ControlKind::Edit, {}, 5, 5, 80, 12, forms::kNoStyle, 6},
        {kShown, forms::ControlKind::Static, {}, 90, 7, 60, 8},
        {kList, forms::ControlKind::ListBox, {}, 5, 20, 80, 50, forms::kOwnerDrawn},
        {kWarn, forms::ControlKind::PushButton, QStringLiteral("Warn"), 90, 20, 50, 14},
        {forms::kIdOk, forms::ControlKind::PushButton, QStringLiteral("OK"), 90, 100, 50, 14,
         forms::kDefaultButton},
    };
    return t;
}

// Shows what is typed into the name in the static text, as procedures echo their fields.
class ChannelForm : public forms::Form {
public:
    ChannelForm() : Form(channelTemplate()) {}
    int initialTop = 0;
    std::vector<std::pair<int, forms::Notification>> log;

    bool onInit() override {
        for (int i = 0; i < 60; ++i) {
            addItem(kList, QStringLiteral("1-%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        setTopIndex(kList, initialTop);
        return true;
    }
    bool onCommand(int id, forms::Notification n) override {
        log.push_back({id, n});
        if (id == kName && n == forms::Notification::EditChanged) {
            setText(kShown, text(kName));
        } else if (id == kWarn && n == forms::Notification::Clicked) {
            tell({"Channel in use", "Channels", MessageIcon::Stop, MessageButtons::Ok, kName});
        } else if (id == forms::kIdOk && n == forms::Notification::Clicked) {
            endDialog(selection(kList));
        }
        return true;
    }
};

class LinePainter : public FormPainter {
public:
    std::vector<int> lines;
    int focusedLines = 0;
    void drawListItem(int id, int index, QPainter&, const QRect&, bool, bool hasFocus) override {
        if (id == kList) {
            lines.push_back(index);
            focusedLines += hasFocus;
        }
    }
};

class FormWindow : public ::testing::Test {
protected:
    void SetUp() override { testing::clearShownMessages(); }
    void TearDown() override {
        testing::setFormShownHook({});
        testing::clearShownMessages();
    }
};

TEST_F(FormWindow, APureFormRunsModallyDrivenByTheUsersActions) {
    ChannelForm form;
    LinePainter painter;
    testing::queueMessageAnswer(MessageAnswer::Ok);
    int shown = 0;
    auto drive = [&](forms::Form& f) {
        ++shown;
        EXPECT_EQ(&f, &form);
        EXPECT_EQ(openForms(), std::vector<forms::Form*>{&form});
        auto* name = qobject_cast<QLineEdit*>(controlWidget(form, kName));
        ASSERT_NE(name, nullptr);
        QApplication::setActiveWindow(windowOf(form));
        name->setFocus();
        QTest::keyClicks(name, "CALLING1"); // the limit is six
        EXPECT_EQ(form.text(kName), QStringLiteral("CALLIN"));
        EXPECT_EQ(name->text(), QStringLiteral("CALLIN"));
        // The echo into another control leaves the field's cursor where the typing put it.
        name->setCursorPosition(2);
        QTest::keyClick(name, Qt::Key_Delete);
        EXPECT_EQ(form.text(kShown), QStringLiteral("CALIN"));
        EXPECT_EQ(name->cursorPosition(), 2);

        auto* list = qobject_cast<QListWidget*>(controlWidget(form, kList));
        const QRect third = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        EXPECT_EQ(form.selection(kList), 2);
        windowOf(form)->grab();

        // The message box belongs to the form's window; the focus goes where the message says.
        QTest::mouseClick(controlWidget(form, kWarn), Qt::LeftButton);
        ASSERT_EQ(testing::shownMessages().size(), 1u);
        EXPECT_EQ(testing::shownMessages()[0].owner, windowOf(form));
        EXPECT_EQ(form.focusedControl(), kName);
        EXPECT_EQ(QApplication::focusWidget(), name);

        QTest::keyClick(name, Qt::Key_Return); // the default button
    };
    testing::setFormShownHook([&](forms::Form& f) {
        drive(f);
        if (form.isOpen()) {
            form.endDialog(-5); // a failed step above: the loop must still return
        }
    });
    EXPECT_EQ(runModal(form, nullptr, &painter), 2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(windowOf(form), nullptr);
    EXPECT_TRUE(openForms().empty());
    EXPECT_FALSE(painter.lines.empty());
    EXPECT_GT(painter.focusedLines, 0);  // the clicked line has the focus
    EXPECT_EQ(form.messages(), nullptr); // the window's sink went with the window
}

TEST_F(FormWindow, TheListShowsTheFormsTopLineAndTheUsersScrollingSetsIt) {
    ChannelForm form;
    form.initialTop = 20; // set before the window is shown
    QWidget* window = openModeless(form, nullptr);
    ASSERT_NE(window, nullptr);
    auto* list = qobject_cast<QListWidget*>(controlWidget(form, kList));
    EXPECT_EQ(list->verticalScrollBar()->value(), 20);
    EXPECT_EQ(form.topIndex(kList), 20);

    list->verticalScrollBar()->setValue(33); // the user drags the scroll bar
    EXPECT_EQ(form.topIndex(kList), 33);

    // The form's count of visible lines is the widget's: selecting the line just below the
    // last one shown scrolls by one line, in the form and on screen.
    const int lines = list->viewport()->height() / list->visualItemRect(list->item(0)).height();
    form.select(kList, 33 + lines);
    EXPECT_EQ(form.topIndex(kList), 34);
    EXPECT_EQ(list->verticalScrollBar()->value(), 34);
    form.endDialog(0);
    EXPECT_EQ(windowOf(form), nullptr);
}

TEST_F(FormWindow, FocusLeavingTheWindowIsLostAndComingBackIsGained) {
    QWidget other;
    other.show();
    ChannelForm form;
    QWidget* window = openModeless(form, nullptr);
    QApplication::setActiveWindow(window);
    controlWidget(form, kName)->setFocus();
    ASSERT_EQ(form.focusedControl(), kName);
    form.log.clear();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(window);
    const std::vector<std::pair<int, forms::Notification>> expected = {
        {kName, forms::Notification::FocusLost}, {kName, forms::Notification::FocusGained}};
    EXPECT_EQ(form.log, expected);
    form.endDialog(0);
}

TEST_F(FormWindow, AWindowDeletedWithItsParentEndsTheForm) {
    auto parent = std::make_unique<QWidget>();
    ChannelForm form;
    ASSERT_NE(openModeless(form, parent.get()), nullptr);
    parent.reset();
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(form.result(), -1);
    EXPECT_EQ(windowOf(form), nullptr);
    form.setText(kName, QStringLiteral("x")); // the state stays usable without a window
    EXPECT_EQ(form.text(kName), QStringLiteral("x"));
}

} // namespace
} // namespace zelmora::platform::test
