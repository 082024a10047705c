#include "platform/help_window.h"

#include "platform/help_index.h"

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
    searchLayout->addWidget(searchLabel);
    searchLayout->addWidget(searchField_);
    searchLayout->addWidget(searchResults_);
    searchPanel_->hide();

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);

    splitter_ = new QSplitter(this);
    splitter_->addWidget(searchPanel_);
    splitter_->addWidget(browser_);
    splitter_->setStretchFactor(1, 3);
    splitter_->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter_);
    resize(880, 600);

    connect(contents, &QPushButton::clicked, this, [this] { showPage(HelpIndex::contentsPage()); });
    connect(search, &QPushButton::clicked, this, [this] { showSearch(searchField_->text()); });
    connect(helpOnHelp, &QPushButton::clicked, this,
            [this] { showPage(HelpIndex::helpOnHelpPage()); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(searchField_, &QLineEdit::textChanged, this, &HelpWindow::updateSearchResults);
    connect(searchField_, &QLineEdit::returnPressed, this, [this] {
        if (searchResults_->currentRow() < 0 && searchResults_->count() > 0) {
            searchResults_->setCurrentRow(0);
        }
        openSelectedResult();
    });
    connect(searchResults_, &QListWidget::itemActivated, this, &HelpWindow::openSelectedResult);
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
    if (browser_->source() != url) {
        browser_->setSource(url);
    }
}

void HelpWindow::showSearch(const QString& key) {
    searchPanel_->show();
    searchField_->setText(key);
    updateSearchResults(); // also when the text did not change
    searchField_->setFocus();
}

QString HelpWindow::currentPage() const {
    return browser_->source().fileName();
}

void HelpWindow::updateSearchResults() {
    searchResults_->clear();
    for (const HelpSearchHit& hit : HelpIndex::instance().search(searchField_->text())) {
        const HelpPage* page = HelpIndex::instance().page(hit.page);
        const QString title = page ? page->title : hit.page;
        auto* item = new QListWidgetItem(
            hit.text == title ? title : QStringLiteral("%1 \u2014 %2").arg(hit.text, title),
            searchResults_);
        item->setData(Qt::UserRole, hit.page);
    }
    fitSearchList();
}

void HelpWindow::fitSearchList() {
    // As wide as the longest entry, so that none is cut, but the page keeps half the window.
    if (!searchPanel_->isVisible() || searchResults_->count() == 0) {
        return;
    }
    const int entries = searchResults_->sizeHintForColumn(0) + 2 * searchResults_->frameWidth() +
                        searchResults_->verticalScrollBar()->sizeHint().width() + 4;
    const int total = splitter_->width() - splitter_->handleWidth();
    const int wanted = std::min(entries, total / 2);
    const QList<int> sizes = splitter_->sizes();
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
