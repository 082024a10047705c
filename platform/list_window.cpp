#include "platform/list_window.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

namespace zelmora::platform {

ListWindow::ListWindow(const QString& title, int maxLines, QWidget* parent)
    : QWidget(parent, Qt::Window), list_(new QListWidget(this)), maxLines_(maxLines) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setAccessibleName(title);
    list_->setUniformItemSizes(true);
    // Output to read, not to choose from: nothing is highlighted, and the scroll bar stays in
    // place so the text does not shift when the list grows past one screen.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusProxy(list_);
}

void ListWindow::addLine(const QString& line) {
    list_->setUpdatesEnabled(false);
    while (maxLines_ > 0 && list_->count() >= maxLines_) {
        delete list_->takeItem(0);
    }
    list_->addItem(line);
    list_->setCurrentRow(list_->count() - 1);
    list_->scrollToBottom();
    list_->setUpdatesEnabled(true);
}

void ListWindow::clear() {
    list_->clear();
}

QStringList ListWindow::lines() const {
    QStringList result;
    for (int row = 0; row < list_->count(); ++row) {
        result << list_->item(row)->text();
    }
    return result;
}

ListWindowSlot::ListWindowSlot(QString title, int maxLines, QRect placement)
    : title_(std::move(title)), maxLines_(maxLines), placement_(placement) {}

ListWindowSlot::~ListWindowSlot() {
    delete window_.data();
}

void ListWindowSlot::addLine(const QString& line) {
    // A window the user has closed is hidden at once and deleted a little later.
    if (window_.isNull() || !window_->isVisible()) {
        window_ = new ListWindow(title_, maxLines_);
        if (!placement_.isEmpty()) {
            window_->setGeometry(placement_);
        }
        window_->show();
    }
    window_->addLine(line);
}

void ListWindowSlot::close() {
    if (!window_.isNull()) {
        window_->close();
        window_ = nullptr;
    }
}

} // namespace zelmora::platform
