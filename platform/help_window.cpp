/*
 * A window with a page browser and, beside it, a search panel that starts hidden. Contents, How to
 * Use Help and the search results lead to showPage, which loads a page from the program's
 * resources; the browser keeps the history behind Back and Forward. Typing refills the result list
 * from HelpIndex, each entry carrying the file name that openSelectedResult reads back. The size
 * comes from the profile at construction and is written when the window is hidden, if it differs
 * from the first shown size.
 */
#include "platform/help_window.h"

#include "platform/help_index.h"
#include "platform/profile.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace zelmora::platform {

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("zelmoraHelpWindow"));
    setWindowTitle(QStringLiteral("Zelmora Help"));
    // Closing only hides the window, so its page and history are there when it is shown again.
    // closeHelp relies on this: it deletes the window itself after close().
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* search = new QPushButton(QStringLiteral("&Search"), this);
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    forward_ = new QPushButton(QStringLiteral("&Forward"), this);
    auto* helpOnHelp = new QPushButton(QStringLiteral("&How to Use Help"), this);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {contents, search, back_, forward_, helpOnHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    searchPanel_ = new QWidget(this);
    searchField_ = new QLineEdit(searchPanel_);
    searchField_->setObjectName(QStringLiteral("helpSearchField"));
    searchField_->setPlaceholderText(QStringLiteral("Type a word"));
    searchResults_ = new QListWidget(searchPanel_);
    searchResults_->setObjectName(QStringLiteral("helpSearchResults"));
    auto* searchLayout = new QVBoxLayout(searchPanel_);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(QStringLiteral("Search for:"), searchPanel_);
    searchLabel->setBuddy(searchField_);
    searchField_->setAccessibleName(searchLabel->text());
    searchResults_->setAccessibleName(QStringLiteral("Pages found"));
    searchStatus_ = new QLabel(searchPanel_);
    searchStatus_->setObjectName(QStringLiteral("helpSearchStatus"));
    searchStatus_->setWordWrap(true);
    searchLayout->addWidget(searchLabel);
    searchLayout->addWidget(searchField_);
    searchLayout->addWidget(searchStatus_);
    searchLayout->addWidget(searchResults_);
    searchPanel_->hide();

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);

    splitter_ = new QSplitter(this);
    splitter_->addWidget(searchPanel_);
    splitter_->addWidget(browser_);
    // Index 1 is the browser, so a wider window gives its extra room to the page rather than to
    // the search panel.
    splitter_->setStretchFactor(1, 3);
    splitter_->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter_);
    resize(rememberedSize());

    connect(contents, &QPushButton::clicked, this, [this] { showPage(HelpIndex::contentsPage()); });
    connect(search, &QPushButton::clicked, this, [this] { showSearch(searchField_->text()); });
    connect(helpOnHelp, &QPushButton::clicked, this,
            [this] { showPage(HelpIndex::helpOnHelpPage()); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(searchField_, &QLineEdit::textChanged, this, &HelpWindow::updateSearchResults);
    // Enter opens the chosen entry, or the first one, which for a typed query is the best match.
    // With an empty list nothing is current and nothing opens.
    connect(searchField_, &QLineEdit::returnPressed, this, [this] {
        if (searchResults_->currentRow() < 0 && searchResults_->count() > 0) {
            searchResults_->setCurrentRow(0);
        }
        openSelectedResult();
    });
    connect(searchResults_, &QListWidget::itemActivated, this, &HelpWindow::openSelectedResult);
}

namespace {
constexpr char kSizeKey[] = "HelpWindowSize";
const QSize kFirstSize(880, 600);
const QSize kSmallestSize(320, 240);
} // namespace

QSize HelpWindow::rememberedSize() {
    // "width,height" in pixels.
    const QStringList parts = Profile().read(QLatin1String(kSizeKey), QString()).split(u',');
    bool wide = false;
    bool high = false;
    // value() gives an empty string for a part that is not there, and toInt fails on it, so no
    // entry, "880" and "880,x" all lead to the first size.
    const QSize size(parts.value(0).trimmed().toInt(&wide), parts.value(1).trimmed().toInt(&high));
    if (parts.size() != 2 || !wide || !high) {
        return kFirstSize;
    }
    // Each side is raised by itself: "100,900" gives 320 by 900. There is no upper limit here;
    // openWindow cuts the size to the screen.
    return size.expandedTo(kSmallestSize);
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Taken at the first show only, after openWindow has fitted the window to the screen. With
    // 1600 by 900 remembered and room for 1270 by 680, closing the window untouched then leaves
    // the remembered size as it was.
    if (!shownSize_.isValid()) {
        shownSize_ = size();
    }
}

void HelpWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (shownSize_.isValid() && size() != shownSize_ && size() != rememberedSize()) {
        Profile().write(QLatin1String(kSizeKey),
                        QStringLiteral("%1,%2").arg(width()).arg(height()));
    }
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::showPage(const QString& page) {
    const QUrl url(HelpIndex::resourceUrl(page));
    // The page already shown is left alone, with its scroll position. The whole address is
    // compared, so a source with a fragment counts as another one and the page is set anew.
    if (browser_->source() != url) {
        browser_->setSource(url);
    }
}

void HelpWindow::showSearch(const QString& key) {
    // Shown before the list is filled, because fitSearchList does nothing while the panel is not
    // visible.
    searchPanel_->show();
    searchField_->setText(key);
    updateSearchResults(); // also when the text did not change
    searchField_->setFocus();
}

QString HelpWindow::currentPage() const {
    // The file name leaves out the path and any fragment; it is empty until a first page has been
    // set, which showHelpSearch uses to decide whether to load the contents.
    return browser_->source().fileName();
}

void HelpWindow::updateSearchResults() {
    searchResults_->clear();
    const HelpIndex& index = HelpIndex::instance();
    const QString key = searchField_->text();
    const auto add = [this](const QString& text, const QString& page) {
        // Given the list as parent, the item adds itself to it and belongs to it, so clear() above
        // deletes the old ones.
        auto* item = new QListWidgetItem(text, searchResults_);
        item->setData(Qt::UserRole, page);
    };
    // Only blanks count as nothing typed. A key such as "--" goes to the other branch, where it
    // has no words and so matches nothing.
    if (key.trimmed().isEmpty()) {
        // Nothing typed yet: the keyword index, each keyword with its page.
        for (const HelpSearchHit& hit : index.search(QString())) {
            const HelpPage* page = index.page(hit.page);
            const QString title = page ? page->title : hit.page;
            // A keyword equal to its page's title is shown once, not on both sides of the dash.
            // Both texts go into a single arg() call, so a "%2" inside a keyword stays as it is.
            add(hit.text == title ? title : QStringLiteral("%1 \u2014 %2").arg(hit.text, title),
                hit.page);
        }
        searchStatus_->setText(QStringLiteral("Type words to find the pages that hold them."));
    } else {
        const std::vector<HelpPageMatch> found = index.findPages(key);
        for (const HelpPageMatch& match : found) {
            const HelpPage* page = index.page(match.page);
            add(page ? page->title : match.page, match.page);
        }
        searchStatus_->setText(
            found.empty() ? QStringLiteral("Nothing matches \u201c%1\u201d.").arg(key.trimmed())
            : found.size() == 1 ? QStringLiteral("1 page found, best first.")
                                : QStringLiteral("%1 pages found, best first.").arg(found.size()));
    }
    searchResults_->setAccessibleDescription(searchStatus_->text());
    fitSearchList();
}

void HelpWindow::fitSearchList() {
    // As wide as the longest entry, so that none is cut, but the page keeps half the window.
    if (!searchPanel_->isVisible() || searchResults_->count() == 0) {
        return;
    }
    // Room for the vertical scroll bar is counted even when it is not showing, so that its
    // appearing does not cover the ends of the entries.
    const int entries = searchResults_->sizeHintForColumn(0) + 2 * searchResults_->frameWidth() +
                        searchResults_->verticalScrollBar()->sizeHint().width() + 4;
    const int total = splitter_->width() - splitter_->handleWidth();
    // With 880 to share, entries 500 wide get 440 and the page keeps the other 440; entries 260
    // wide get 260.
    const int wanted = std::min(entries, total / 2);
    const QList<int> sizes = splitter_->sizes();
    // The panel is only ever widened here, so a larger width the user has dragged it to survives
    // the next key typed.
    if (sizes.size() == 2 && sizes[0] < wanted) {
        splitter_->setSizes({wanted, total - wanted});
    }
}

void HelpWindow::openSelectedResult() {
    if (QListWidgetItem* item = searchResults_->currentItem()) {
        showPage(item->data(Qt::UserRole).toString());
    }
}

} // namespace zelmora::platform
