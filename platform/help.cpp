#include "platform/help.h"

#include "platform/help_index.h"
#include "platform/help_window.h"

#include <QPointer>

namespace zelmora::platform {
namespace {

QPointer<HelpWindow>& window() {
    static QPointer<HelpWindow> w;
    return w;
}

// The help window stands on its own (it is no child of the dialog that asked for it, so a
// modal dialog does not block it), placed beside its owner the first time.
HelpWindow& openWindow(QWidget* owner) {
    QPointer<HelpWindow>& w = window();
    if (w.isNull()) {
        w = new HelpWindow;
        if (owner != nullptr) {
            const QRect area = owner->window()->frameGeometry();
            w->move(area.topLeft() + QPoint(40, 40));
        }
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
    delete window().data();
}

QString currentHelpPage() {
    const QPointer<HelpWindow>& w = window();
    return (w && w->isVisible()) ? w->currentPage() : QString();
}

QStringList findHelpPages(const QString& key) {
    QStringList pages;
    for (const HelpSearchHit& hit : HelpIndex::instance().search(key)) {
        if (!pages.contains(hit.page)) {
            pages << hit.page;
        }
    }
    return pages;
}

} // namespace zelmora::platform
