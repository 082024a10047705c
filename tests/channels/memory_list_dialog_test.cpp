// The memory channel list in its real window on the offscreen platform: what it draws, the
// keyboard, what a screen reader reads, and what OK and Cancel leave in the document.
#include "channels/edit_memory_form.h"
#include "channels/memory_list_dialog.h"
#include "channels/memory_list_form.h"
#include "channels/memory_list_painter.h"
#include "model/channel_numbering.h"
#include "model/new_document.h"
#include "platform/dialog_units.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "platform/tabbed_text.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace zelmora::channels {
namespace {

using namespace list_id;

// Memories 1 to 5 programmed; 3 masked, 4 skipped.
RadioDocument SampleDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    for (int n = 1; n <= 5; ++n) {
        auto record = ChannelAt(document, n);
        record->setRxFrequency(14500000 + n * 100000);
        record->setProgrammed(true);
        SetAlphaTag(document, n, "ABCDE");
        SetChannelInUse(document, n, n != 3);
    }
    SetChannelSkipped(document, 4, true);
    return document;
}

// The list's tab stops in pixels from a line's left edge.
std::vector<int> StopsOf(const forms::Form& form) {
    const QFont font = platform::dialogFont(form.dialogTemplate());
    return platform::tabStopsInPixels(
        kChannelListTabStops, ChannelListTabUnit(font, platform::DialogUnits(font).baseX()));
}

bool SameBytes(const RadioDocument& a, const RadioDocument& b) {
    return std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin());
}

class MemoryListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::scriptMessages(true);
        platform::testing::clearShownMessages();
    }
    void TearDown() override {
        platform::testing::setFormShownHook({});
        platform::testing::clearShownMessages();
    }

    // Opens the list and runs `drive` once it is on screen; edit dialogs opened meanwhile are
    // noted and closed. The list is closed afterwards if `drive` left it open.
    int run(const std::function<void(MemoryListForm&, QWidget&)>& drive) {
        platform::testing::setFormShownHook([&](forms::Form& form) {
            if (auto* edit = dynamic_cast<EditMemoryForm*>(&form)) {
                editedChannels.push_back(edit->channel());
                editOwner = platform::windowOf(form)->parentWidget();
                form.userClose();
                return;
            }
            auto& list = dynamic_cast<MemoryListForm&>(form);
            listWindow = platform::windowOf(form);
            QApplication::setActiveWindow(listWindow);
            drive(list, *listWindow);
            if (list.isOpen()) {
                list.userClose();
            }
        });
        return DoMemoryList(nullptr, {current, work, [this] { ++modifiedCalls; }, bandMemory, {}});
    }

    static QListWidget* ListOf(const forms::Form& form) {
        return qobject_cast<QListWidget*>(platform::controlWidget(form, kList));
    }
    static void Click(const forms::Form& form, int id) {
        QTest::mouseClick(platform::controlWidget(form, id), Qt::LeftButton);
    }

    RadioDocument current = SampleDocument();
    RadioDocument work;
    BandMemory bandMemory;
    int modifiedCalls = 0;
    std::vector<int> editedChannels;
    QWidget* editOwner = nullptr;
    QWidget* listWindow = nullptr;
};

// Colours far apart, so that smoothed text still shows which pen drew it.
const QColor kInk(0, 0, 0);
const QColor kGreyInk(0, 200, 0);

bool IsInk(QColor c) {
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}
bool IsGreyInk(QColor c) {
    return c.green() > c.red() + 60 && c.green() > c.blue() + 60;
}

struct InkCount {
    int ink = 0;
    int grey = 0;
};

InkCount CountInk(const QImage& image, QRect area) {
    InkCount count;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count.ink += IsInk(c) ? 1 : 0;
            count.grey += IsGreyInk(c) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(MemoryListWindowTest, AMaskedChannelShowsItsDataInGreyAndItsLabelInTheNormalColour) {
    run([&](MemoryListForm& form, QWidget&) {
        QListWidget* list = ListOf(form);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, kInk);
        palette.setColor(QPalette::Disabled, QPalette::Text, kGreyInk);
        list->setPalette(palette);
        const QImage image = list->viewport()->grab().toImage();
        const int firstStop = StopsOf(form)[0];
        struct Row {
            int index;
            bool masked;
        };
        for (const Row row : {Row{1, false}, Row{2, true}, Row{5, true}}) {
            SCOPED_TRACE(row.index);
            const QRect rect = list->visualItemRect(list->item(row.index));
            // The label ends before the first stop, the data begin after it.
            const int split = rect.left() + firstStop;
            const InkCount label =
                CountInk(image, QRect(rect.left(), rect.top(), split - rect.left(), rect.height()));
            const InkCount data =
                CountInk(image, QRect(split, rect.top(), rect.right() - split, rect.height()));
            EXPECT_GT(label.ink, 0);
            EXPECT_EQ(label.grey, 0);
            if (row.index == 5) { // memory 6 is empty: its label alone, in the normal colour
                EXPECT_EQ(data.ink + data.grey, 0);
                continue;
            }
            EXPECT_EQ(data.grey > 0, row.masked);
            EXPECT_EQ(data.ink > 0, !row.masked);
        }
        // Lines are one text height less 2 pixels apart.
        EXPECT_EQ(list->visualItemRect(list->item(1)).top() -
                      list->visualItemRect(list->item(0)).top(),
                  list->fontMetrics().height() - 2);
    });
}

// The titles stand where the data of the lines begin, column by column.
TEST_F(MemoryListWindowTest, TheColumnTitlesLineUpWithTheLinesData) {
    current = SampleDocument();
    auto record = ChannelAt(current, 1);
    record->setOffsetDirection(2);
    record->setPagingMode(1);
    record->setToneMode(2);
    SetChannelSkipped(current, 1, true);
    SetChannelInUse(current, 1, true);
    run([&](MemoryListForm& form, QWidget& window) {
        QListWidget* list = ListOf(form);
        QWidget* header = platform::controlWidget(form, kHeader);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->property("text").toString(),
                  QStringLiteral("#        Frequency    Pg  PL   Sk  M   Alpha"));
        const QImage picture = window.grab().toImage();
        const QRect line = list->visualItemRect(list->item(0))
                               .translated(list->viewport()->mapTo(&window, QPoint(0, 0)));
        const QRect titles = header->geometry();
        const int origin = line.left();
        std::vector<int> stops = StopsOf(form);
        for (int& stop : stops) {
            stop += origin;
        }
        // The first inked column at or after x in a band of rows.
        const auto firstInk = [&](int from, int to, int top, int bottom) {
            for (int x = from; x < to; ++x) {
                for (int y = top; y <= bottom; ++y) {
                    if (IsInk(picture.pixelColor(x, y))) {
                        return x;
                    }
                }
            }
            return -1;
        };
        // Memory 1 shows every column but M (it is in use).
        for (int column : {0, 1, 2, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "column " << column + 1);
            const int left = column == 0 ? origin : (stops[static_cast<size_t>(column)] - 3);
            const int right = column == 5 ? line.right() : stops[static_cast<size_t>(column) + 1];
            const int inTitles = firstInk(left, right, titles.top(), titles.bottom());
            const int inLine = firstInk(left, right, line.top(), line.bottom());
            ASSERT_GE(inTitles, 0);
            ASSERT_GE(inLine, 0);
            EXPECT_NEAR(inTitles, inLine, 2);
        }
    });
}

// The widest texts of each column stay inside it in the dialog's font, and the tag inside the
// list: no field runs into the next one, nothing is cut off.
TEST_F(MemoryListWindowTest, TheWidestFieldsStayInTheirColumns) {
    for (const int channel : {80, 70}) {
        auto record = ChannelAt(current, channel);
        record->setRxFrequency(88888880);
        record->setProgrammed(true);
        record->setOffsetDirection(3);
        record->setPagingMode(1);
        record->setToneMode(3);
        SetAlphaTag(current, channel, "WWWWW");
        SetChannelSkipped(current, channel, true);
        SetChannelInUse(current, channel, false);
    }
    run([&](MemoryListForm& form, QWidget&) {
        QListWidget* list = ListOf(form);
        const std::vector<int> stops = StopsOf(form);
        const QColor background = list->palette().color(QPalette::Base);
        for (const int row : {79, 69}) {
            SCOPED_TRACE(row);
            list->scrollToItem(list->item(row));
            const QImage shown = list->viewport()->grab().toImage();
            const QRect rect = list->visualItemRect(list->item(row));
            ASSERT_TRUE(shown.rect().contains(rect.topLeft()));
            // The inked columns of the line, left to right.
            std::vector<bool> inked(static_cast<size_t>(shown.width()), false);
            for (int x = 0; x < shown.width(); ++x) {
                for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
                    if (shown.pixelColor(x, y) != background) {
                        inked[static_cast<size_t>(x)] = true;
                    }
                }
            }
            // Every field ends before the next stop (whose own first glyph may lean a pixel
            // left of it).
            for (std::size_t k = 0; k < stops.size(); ++k) {
                const int stop = rect.left() + stops[k];
                EXPECT_FALSE(inked[static_cast<size_t>(stop - 2)]) << "before stop " << k;
            }
            const int tagEnd = [&] {
                int last = -1;
                for (int x = 0; x < shown.width(); ++x) {
                    last = inked[static_cast<size_t>(x)] ? x : last;
                }
                return last;
            }();
            EXPECT_LT(tagEnd, shown.width() - 2); // the tag is whole
        }
    });
}

TEST_F(MemoryListWindowTest, TheKeyboardSelectsMovesAndEditsAndEachLineReadsAsText) {
    run([&](MemoryListForm& form, QWidget&) {
        QListWidget* list = ListOf(form);
        // The list is the first control: the user can pick a line with the arrows at once.
        EXPECT_EQ(form.focusedControl(), kList);
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(),
                  QStringLiteral("1-01 146.000     ABCDE"));
        EXPECT_EQ(list->item(6)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("1-07"));
        QTest::keyClick(list, Qt::Key_Down);
        const int first = form.selection(kList);
        ASSERT_GE(first, 0);
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(form.selection(kList), first + 1);
        const int line = first + 1;
        const std::int32_t moved = ChannelAt(work, line + 1)->rxFrequency();
        // A mnemonic presses its button the way a click does, a moment later.
        QTest::keyClick(list, Qt::Key_D, Qt::AltModifier); // Move &Down
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.selection(kList) == line + 1; }, 2000));
        EXPECT_EQ(ChannelAt(work, line + 2)->rxFrequency(), moved);
        EXPECT_EQ(list->currentRow(), line + 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier); // Move &Up
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.selection(kList) == line; }, 2000));
        EXPECT_EQ(ChannelAt(work, line + 1)->rxFrequency(), moved);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return); // Edit, the default button, not OK
        EXPECT_EQ(editedChannels, std::vector<int>{line + 1});
        EXPECT_EQ(editOwner, listWindow); // owned by the list, over it
        EXPECT_TRUE(form.isOpen());
    });
}

TEST_F(MemoryListWindowTest, OkHandsTheChangesBackAndCancelDropsThem) {
    struct Case {
        const char* name;
        int button;
        int result;
        bool handsBack;
    };
    for (const Case& c : {Case{"OK", kOk, 0, true}, Case{"Cancel", kCancel, -1, false}}) {
        SCOPED_TRACE(c.name);
        current = SampleDocument();
        const RadioDocument before = current;
        modifiedCalls = 0;
        platform::testing::clearShownMessages();
        platform::testing::queueMessageAnswer(MessageAnswer::Yes);
        const int result = run([&](MemoryListForm& form, QWidget&) {
            QListWidget* list = ListOf(form);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
            EXPECT_EQ(form.selection(kList), 1);
            Click(form, kDelete);
            EXPECT_EQ(list->item(1)->text(), form.itemText(kList, 1));
            Click(form, c.button);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(modifiedCalls, c.handsBack ? 1 : 0);
        EXPECT_EQ(SameBytes(current, before), !c.handsBack);
        if (c.handsBack) {
            EXPECT_EQ(ChannelAt(current, 2)->rxFrequency(), 14800000); // memory 3 moved up
            EXPECT_TRUE(platform::testing::shownMessages().empty());
        } else {
            ASSERT_EQ(platform::testing::shownMessages().size(), 1u);
            EXPECT_EQ(platform::testing::shownMessages()[0].text,
                      QStringLiteral("Cancel all changes to memory channels?"));
            EXPECT_EQ(platform::testing::shownMessages()[0].owner, listWindow);
        }
    }
}

// The title bar's close button asks as Cancel does once something changed: No keeps the list.
TEST_F(MemoryListWindowTest, ClosingTheWindowAfterAChangeAsksFirst) {
    const RadioDocument before = current;
    platform::testing::queueMessageAnswer(MessageAnswer::No);
    platform::testing::queueMessageAnswer(MessageAnswer::Yes);
    const int result = run([&](MemoryListForm& form, QWidget& window) {
        form.select(kList, 1);
        Click(form, kDelete);
        window.close();
        EXPECT_TRUE(form.isOpen());
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(platform::testing::shownMessages().size(), 1u);
        EXPECT_EQ(platform::testing::shownMessages()[0].text,
                  QStringLiteral("Cancel all changes to memory channels?"));
        window.close();
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(platform::testing::shownMessages().size(), 2u);
    EXPECT_TRUE(SameBytes(current, before));
    EXPECT_EQ(modifiedCalls, 0);
}

} // namespace
} // namespace zelmora::channels
