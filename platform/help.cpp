#include "platform/help.h"

#include "platform/help_index.h"
#include "platform/help_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace zelmora::platform {
namespace {

QPointer<HelpWindow>& window() {
    static QPointer<HelpWindow> w;
    return w;
}

// The whole window on the screen its owner is on (or the primary one), its top-left corner
// always: room is left for the window manager's frame.
QPoint onScreen(QPoint topLeft, QSize size, const QWidget* owner) {
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return topLeft;
    }
    const QRect avail = screen->availableGeometry();
    constexpr int kFrame = 40; // a title bar and borders
    const int right = avail.x() + avail.width() - size.width() - kFrame / 4;
    const int bottom = avail.y() + avail.height() - size.height() - kFrame;
    topLeft.setX(std::max(avail.x(), std::min(topLeft.x(), right)));
    topLeft.setY(std::max(avail.y(), std::min(topLeft.y(), bottom)));
    return topLeft;
}

// The help window stands on its own (it is no child of the dialog that asked for it, so a
// modal dialog does not block it), placed beside its owner the first time, on the screen.
HelpWindow& openWindow(QWidget* owner) {
    QPointer<HelpWindow>& w = window();
    if (w.isNull()) {
        w = new HelpWindow;
        QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            // Never larger than the screen has room for.
            const QSize room = screen->availableGeometry().size() - QSize(10, 40);
            w->resize(w->size().boundedTo(room));
        }
        const QPoint wanted = owner != nullptr
                                  ? owner->window()->frameGeometry().topLeft() + QPoint(40, 40)
                              : screen != nullptr ? screen->availableGeometry().topLeft()
                                                  : QPoint();
        w->move(onScreen(wanted, w->size(), owner));
    }
    w->show();
    w->raise();
    w->activateWindow();
    return *w;
}

} // namespace

void showHelpContents(QWidget* owner) {
    openWindow(owner).showPage(HelpIndex::contentsPage());
}

void showHelpSearch(QWidget* owner) {
    HelpWindow& w = openWindow(owner);
    if (w.currentPage().isEmpty()) {
        w.showPage(HelpIndex::contentsPage());
    }
    w.showSearch(QString());
}

void showHelpOnHelp(QWidget* owner) {
    openWindow(owner).showPage(HelpIndex::helpOnHelpPage());
}

void showHelpContext(QWidget* owner, int context) {
    openWindow(owner).showPage(HelpIndex::contextPage(context));
}

void closeHelp() {
    if (HelpWindow* w = window().data()) {
        w->close(); // keeps its size for the next time
        delete w;
    }
}

QString currentHelpPage() {
    const QPointer<HelpWindow>& w = window();
    return (w && w->isVisible()) ? w->currentPage() : QString();
}

QStringList findHelpPages(const QString& key) {
    QStringList pages;
    if (!key.trimmed().isEmpty()) {
        for (const HelpPageMatch& match : HelpIndex::instance().findPages(key)) {
            pages << match.page;
        }
        return pages;
    }
    for (const HelpSearchHit& hit : HelpIndex::instance().search(key)) {
        if (!pages.contains(hit.page)) {
            pages << hit.page;
        }
    }
    return pages;
}

} // namespace zelmora::platform
