#include "platform/list_window.h"

#include "platform/fixed_pitch_font.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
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
    list_->setFont(FixedPitchFont());
    list_->setAccessibleName(title);
    list_->setUniformItemSizes(true);
    // Users paste the output into reports: lines are selected as in a text list and copied.
    // The scroll bar stays in place so the text does not shift when the list grows past one
    // screen.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr("&Copy"), list_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &ListWindow::copySelection);
    auto* selectAll = new QAction(tr("Select &All"), list_);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QAction::triggered, list_, &QListWidget::selectAll);
    list_->addActions({copy, selectAll});
    // The keys also work while the window is not the active one (the shortcuts need that).
    list_->installEventFilter(this);
    setFocusProxy(list_);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            copySelection();
            return true;
        }
        if (key->matches(QKeySequence::SelectAll)) {
            list_->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ListWindow::addLine(const QString& line) {
    list_->setUpdatesEnabled(false);
    while (maxLines_ > 0 && list_->count() >= maxLines_) {
        delete list_->takeItem(0);
    }
    list_->addItem(line);
    // The newest line comes into view; what the user has selected stays selected.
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

QString ListWindow::selectedText() const {
    QString text;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) {
            text += list_->item(row)->text() + QLatin1Char('\n');
        }
    }
    return text;
}

void ListWindow::copySelection() const {
    const QString text = selectedText();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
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
