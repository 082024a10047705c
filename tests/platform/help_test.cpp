// The help window: each context opens its page, the search finds pages by keyword and title,
// every page has a title and every link leads to a page that exists.
#include "dialog_fixture.h"
#include "platform/help.h"
#include "platform/help_index.h"
#include "platform/help_window.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// The tests drive one shared help window through the free functions that show, search and close
// it, then find that window among the application's top-level widgets and reach its children by
// object name. The common check is currentHelpPage(), which gives the bare file name of the page,
// or an empty string when no help is open. The window outlives the call that opened it, so the
// fixture closes it after each test. Ranking and links are checked on HelpIndex directly, while
// both search tests also type into the window's own field.
QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so the caller's check on its contents fails in
    // the ordinary way.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden windows are in the top-level list too, so a null result means the window is gone and not
// just out of sight.
QWidget* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("zelmoraHelpWindow")) {
            return w;
        }
    }
    return nullptr;
}

class Help : public ::testing::Test {
protected:
    // This also runs after tests that have closed the help themselves, so closeHelp() has to
    // accept that no window is open.
    void TearDown() override { closeHelp(); }
};

TEST_F(Help, EachContextOpensItsPage) {
    // The last row is a number outside the named contexts: it must fall back to the contents page.
    const std::pair<int, const char*> cases[] = {
        {help_context::kRead, "read.html"},
        {help_context::kWrite, "write.html"},
        {help_context::kWriteCompleted, "write_completed.html"},
        {help_context::kPageCodes, "page_codes.html"},
        {help_context::kChannelList, "channel_list.html"},
        {help_context::kEditMemory, "edit_memory.html"},
        {help_context::kAutodial, "autodial.html"},
        {help_context::kPagingOptions, "paging_options.html"},
        {help_context::kMerge, "merge.html"},
        {help_context::kEditVfo, "edit_vfo.html"},
        {help_context::kBankAllocation, "bank_allocation.html"},
        {help_context::kMenuEnables, "menu_enables.html"},
        {4711, "contents.html"},
    };
    for (const auto& [context, page] : cases) {
        // The window stays open between rows, so from the second row on the call must turn the
        // page of an existing window.
        showHelpContext(nullptr, context);
        EXPECT_EQ(currentHelpPage(), QString::fromLatin1(page)) << context;
        // The page name could be right while the browser shows nothing, so the loaded text is
        // checked as well.
        auto* browser = helpWindow()->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
        EXPECT_FALSE(browser->toPlainText().trimmed().isEmpty()) << page;
    }
    showHelpContents(nullptr);
    EXPECT_EQ(currentHelpPage(), QStringLiteral("contents.html"));
    showHelpOnHelp(nullptr);
    EXPECT_EQ(currentHelpPage(), QStringLiteral("howto_help.html"));
    // No events are processed between the close and the checks, so the window must be gone by the
    // time closeHelp() returns.
    closeHelp();
    EXPECT_EQ(currentHelpPage(), QString());
    EXPECT_EQ(helpWindow(), nullptr);
}

TEST_F(Help, SearchFindsPagesByKeywordAndTitle) {
    // value(0) gives an empty string for an empty list, so a search without results fails the
    // comparison and does not index past the end.
    EXPECT_EQ(findHelpPages(QStringLiteral("templ")).value(0),
              QStringLiteral("template_file.html"));
    EXPECT_TRUE(
        findHelpPages(QStringLiteral("CLONE STANBY")).contains(QStringLiteral("read.html")));
    EXPECT_TRUE(findHelpPages(QStringLiteral("Bank Allocation"))
                    .contains(QStringLiteral("bank_allocation.html")));
    EXPECT_TRUE(findHelpPages(QStringLiteral("no such word here")).isEmpty());
    EXPECT_GT(findHelpPages(QString()).size(), 10); // every keyword for an empty key

    // The same through the window: type, then Enter opens the first page found.
    showHelpSearch(nullptr);
    // findChild() gives null when the object name or the type differs, hence the two assertions
    // before the pointers are used.
    auto* field = helpWindow()->findChild<QLineEdit*>(QStringLiteral("helpSearchField"));
    auto* results = helpWindow()->findChild<QListWidget*>(QStringLiteral("helpSearchResults"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(field->isVisible());
    // A screen reader speaks this name, so the field must carry the text of its label.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
              QStringLiteral("Search for:"));
    // With nothing typed the list shows the whole index, as the empty key did above.
    EXPECT_GT(results->count(), 10);
    // Every keyword is listed, and none is cut.
    for (int row = 0; row < results->count(); ++row) {
        const QString entry = results->item(row)->text();
        // The text is measured in the list's own font with 8 pixels added: in a viewport 200
        // pixels wide an entry of 192 passes and one of 193 fails.
        EXPECT_LE(results->fontMetrics().horizontalAdvance(entry) + 8, results->viewport()->width())
            << entry.toStdString();
    }
    // The keys arrive one by one and nothing else asks for a search, so the list must follow the
    // typing. No row is selected before Return, which has to take the first one by itself.
    QTest::keyClicks(field, "autodial");
    ASSERT_GT(results->count(), 0);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(currentHelpPage(), QStringLiteral("autodial.html"));
}

// F1 gives help on the dialog that has the focus: what its Help button gives, else the contents.
TEST_F(Help, F1InADialogPressesItsHelpButtonAndEscapeClosesTheHelpWindow) {
    for (const bool withHelpButton : {true, false}) {
        SCOPED_TRACE(withHelpButton);
        DialogTemplate t = test::sampleTemplate();
        if (withHelpButton) {
            // The button must be in the template before the dialog is built from it.
            t.controls.push_back({kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 150,
                                  102, 40, 14, kNoStyle, 0});
        }
        // A new dialog for each round starts with an empty command record, so the click of the
        // first round cannot count in the second.
        test::RecordingDialog dialog(t);
        dialog.createModeless(nullptr);
        dialog.widget()->show();
        QApplication::setActiveWindow(dialog.widget());
        dialog.control(101)->setFocus();
        // The key goes to a control inside the dialog, not to the dialog itself, because that is
        // where the focus is when a user presses F1.
        QTest::keyClick(dialog.control(101), Qt::Key_F1);
        const bool helpClicked =
            std::find(dialog.commands.begin(), dialog.commands.end(),
                      test::Received{kIdHelp, Notification::Clicked}) != dialog.commands.end();
        EXPECT_EQ(helpClicked, withHelpButton);
        // With a Help button F1 only sends the click, and this recording dialog opens no page for
        // it, so the page stays empty. Without the button the contents must open.
        EXPECT_EQ(currentHelpPage(), withHelpButton ? QString() : QStringLiteral("contents.html"));
        dialog.destroy();
        // The second round expects a page and the first expects none, so neither may inherit an
        // open help window.
        closeHelp();
    }

    showHelpContents(nullptr);
    QWidget* window = helpWindow();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    // The pointer is still read after the key, so Escape must hide the window without deleting it
    // on the spot, and a hidden window must count as no page.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(currentHelpPage(), QString());
}

// The search reads the words of the pages, not only the start of an index keyword, and puts the
// pages where the words weigh most first.
TEST_F(Help, SearchFindsTheWordsOfThePagesRankedAndSaysWhenNothingMatches) {
    const struct {
        const char* query;
        const char* first; // the best page, or null when none matches
        const char* alsoFound;
    } cases[] = {
        {"shift", "edit_memory.html", nullptr},          // inside the keyword "repeater shift"
        {"copy", nullptr, "file_commands.html"},         // only in the pages' text
        {"Repeater Shift", "edit_memory.html", nullptr}, // the whole keyword above its words
        {"bank alloc", "bank_allocation.html", nullptr}, // the title's words, the last begun
        {"writing", "write.html", nullptr},              // a title's word weighs most
        {"shift zebra", nullptr, nullptr},               // every word must be in the page
        {"   ", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<HelpPageMatch> found =
            HelpIndex::instance().findPages(QString::fromLatin1(c.query));
        QStringList pages;
        for (const HelpPageMatch& m : found) {
            pages << m.page;
        }
        if (c.first != nullptr) {
            EXPECT_EQ(pages.value(0), QString::fromLatin1(c.first))
                << pages.join(' ').toStdString();
        }
        if (c.alsoFound != nullptr) {
            EXPECT_TRUE(pages.contains(QString::fromLatin1(c.alsoFound)));
        }
        // Only rows that name neither page, such as "shift zebra" and the blank query, demand an
        // empty result. The row "copy" leaves the first page null because its page must be
        // present, at whatever rank.
        if (c.first == nullptr && c.alsoFound == nullptr) {
            EXPECT_TRUE(pages.isEmpty()) << pages.join(' ').toStdString();
        }
        // The strict comparison accepts equal scores: 9, 5, 5, 2 passes and 5, 9 fails.
        EXPECT_TRUE(std::is_sorted(
            found.begin(), found.end(),
            [](const HelpPageMatch& a, const HelpPageMatch& b) { return a.score > b.score; }));
    }

    // In the window: the pages by their titles, and a word of what was found or not.
    showHelpSearch(nullptr);
    auto* field = helpWindow()->findChild<QLineEdit*>(QStringLiteral("helpSearchField"));
    auto* results = helpWindow()->findChild<QListWidget*>(QStringLiteral("helpSearchResults"));
    auto* status = helpWindow()->findChild<QLabel*>(QStringLiteral("helpSearchStatus"));
    ASSERT_NE(status, nullptr);
    QTest::keyClicks(field, "shift");
    ASSERT_GT(results->count(), 0);
    // The list shows the title of edit_memory.html, the same page that ranks first for this word
    // in the table above.
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("Editing a Memory Channel"));
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("found, best first.")))
        << status->text().toStdString();
    // These keys are added to the text already there, so the query becomes "shift zebra" and the
    // earlier results must be cleared.
    QTest::keyClicks(field, " zebra");
    EXPECT_EQ(results->count(), 0);
    EXPECT_EQ(status->text(), QStringLiteral("Nothing matches \u201cshift zebra\u201d."));
    // The list repeats the status as its description, so a screen reader can tell why it is empty.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(results)->text(QAccessible::Description),
              status->text());
}

TEST_F(Help, TheWindowOpensOnTheScreenAndKeepsTheSizeTheUserGaveIt) {
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("zelmora.ini"));
    // The profile is a file in the temporary folder, so the test neither reads nor changes the
    // user's own settings. This must be set before the first window opens.
    qputenv("ZELMORA_PROFILE", QFile::encodeName(profile));
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();

    // An owner low at the right: the help window beside it would reach past the screen's edges.
    QWidget owner;
    // On a screen of 1920 by 1080 with no panels this puts the owner at 1819, 999.
    owner.setGeometry(avail.right() - 100, avail.bottom() - 80, 60, 40);
    owner.show();
    showHelpContents(&owner);
    QWidget* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(avail.contains(window->geometry()))
        << window->geometry().x() << "," << window->geometry().y();

    window->resize(500, 400);
    closeHelp();
    // The file is read straight after the close, so the size must have reached the disk by then.
    EXPECT_TRUE(QString::fromUtf8(readFile(profile)).contains("HelpWindowSize=500,400"));
    showHelpContents(&owner);
    EXPECT_EQ(helpWindow()->size(), QSize(500, 400));
    closeHelp();

    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A value that is not a pair of numbers must be ignored in favour of the default size.
    file.write("[Zelmora]\nHelpWindowSize=wide\n");
    file.close();
    EXPECT_EQ(HelpWindow::rememberedSize(), QSize(880, 600));
    // The variable belongs to the whole process, so it is removed once the checks are done.
    qunsetenv("ZELMORA_PROFILE");
}

TEST_F(Help, BackAndForwardRetraceThePagesSeen) {
    showHelpContext(nullptr, help_context::kRead);
    showHelpContext(nullptr, help_context::kWrite);
    auto* browser = helpWindow()->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    // The browser moves by itself here, without the help functions, so currentHelpPage() must
    // follow what the browser shows and not the last page asked for.
    browser->backward();
    EXPECT_EQ(currentHelpPage(), QStringLiteral("read.html"));
    browser->forward();
    EXPECT_EQ(currentHelpPage(), QStringLiteral("write.html"));
}

TEST_F(Help, EveryPageHasATitleAndEveryLinkLeadsToAPage) {
    const auto& pages = HelpIndex::instance().pages();
    // An empty index would let the loop below pass without checking anything.
    ASSERT_GE(pages.size(), 15u);
    // The capture stops at a quote or a hash and must end at the quote: href="read.html" gives
    // read.html, while links with a fragment, such as href="read.html#top", do not match and are
    // left out.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
    for (const HelpPage& page : pages) {
        EXPECT_FALSE(page.title.isEmpty()) << page.name.toStdString();
        EXPECT_FALSE(page.keywords.isEmpty()) << page.name.toStdString();
        // The pages are read from the program's Qt resources, so each name in the index must also
        // exist there.
        QFile file(QStringLiteral(":/help/") + page.name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // A colon marks a target with a scheme, such as https: or mailto:, which is not a page
            // of the index.
            if (!target.contains(QLatin1Char(':'))) {
                EXPECT_NE(HelpIndex::instance().page(target), nullptr)
                    << page.name.toStdString() << " -> " << target.toStdString();
            }
        }
    }
}

} // namespace
} // namespace zelmora::platform
