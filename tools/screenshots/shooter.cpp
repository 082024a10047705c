/*
 * Pictures widgets into PNGs, including modal windows that block their caller until they are
 * closed. For those, a timer set before the window opens fires inside the window's own event loop,
 * where a callback checks, saves and dismisses it so that the opening call can return. Problems
 * are printed and remembered in one flag, and the run carries on with the next picture.
 */
#include "tools/screenshots/shooter.h"

#include "platform/dialog.h"
#include "platform/serial/serial_link.h"
#include "tools/radio/radio_line.h"
#include "tools/screenshots/fit_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <string>

namespace zelmora::screenshots {
namespace {

constexpr int kSettleMs = 700; // lets the window system map and paint a window

} // namespace

Shooter::Shooter(QDir directory) : directory_(std::move(directory)) {
    directory_.mkpath(QStringLiteral("."));
}

// Defined here because the header only forward-declares what the two unique_ptr members own.
// Members go in reverse order, so link_ is destroyed before the line_ it is open on.
Shooter::~Shooter() = default;

void Shooter::settle() {
    QEventLoop loop;
    QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void Shooter::fail(const QString& why) {
    std::fprintf(stderr, "zelmora-screenshots: %s\n", qPrintable(why));
    failed_ = true;
}

// The prefix joins the file name as it is: "dark_" and "main.png" give "dark_main.png" in the
// folder.
void Shooter::save(QWidget* widget, const QString& name) {
    const QString path = directory_.filePath(prefix_ + name);
    if (widget == nullptr || !widget->grab().save(path, "PNG")) {
        fail(QStringLiteral("cannot save %1").arg(path));
    }
}

void Shooter::shootModal(const QString& name, const std::function<void()>& open,
                         const std::function<bool(QWidget* modal)>& picture) {
    bool pictured = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        pictured = modal != nullptr && picture(modal);
        if (!pictured && modal != nullptr) {
            modal->close(); // something else came up: close it, and report
        }
    });
    // Must start before open(), which doesn't return while the window is up. If open() returns
    // within 700 ms, the timer never fires, pictured stays false and the run is marked failed.
    timer.start(kSettleMs);
    open();
    timer.stop();
    if (!pictured) {
        fail(QStringLiteral("%1: the window did not open").arg(name));
    }
}

void Shooter::shootDialog(const QString& name, int closeId, const std::function<void()>& open,
                          const std::function<void(platform::Dialog&)>& prepare) {
    shootModal(name, open, [&](QWidget* modal) {
        const std::vector<platform::Dialog*> dialogs = platform::openDialogs();
        // Returning false makes shootModal close whatever modal window is there and report the
        // failure.
        if (dialogs.empty() || dialogs.front()->widget() != modal) {
            return false;
        }
        platform::Dialog& dialog = *dialogs.front();
        if (prepare) {
            prepare(dialog);
            // Handles events that prepare has queued, so that the picture shows its changes.
            QApplication::processEvents();
        }
        save(modal, name);
        ReportTextsThatDoNotFit(dialog.dialogTemplate().name, *modal);
        if (auto* button = qobject_cast<QAbstractButton*>(dialog.control(closeId))) {
            button->click();
        } else {
            // Without a button of that id the dialog must still end, or open() would never return.
            dialog.endDialog(-1);
        }
        return true;
    });
}

void Shooter::shootModalWindow(const QString& name, const std::function<void()>& open) {
    shootModal(name, open, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog == nullptr) {
            return false;
        }
        save(modal, name);
        ReportTextsThatDoNotFit(name, *modal);
        dialog->reject();
        return true;
    });
}

platform::SerialLink* Shooter::silentLink() {
    if (link_ != nullptr) {
        return link_.get();
    }
    std::string error;
    line_ = standin::OpenRadioLine(error);
    if (line_ == nullptr) {
        fail(QStringLiteral("no pseudo-terminal for the clone dialogs: %1")
                 .arg(QString::fromStdString(error)));
        return nullptr;
    }
    auto link = std::make_unique<platform::SerialLink>();
    platform::SerialOpenHooks hooks;
    hooks.showError = [this](const QString& message) {
        fail(QStringLiteral("cannot open the pseudo-terminal: %1").arg(message));
    };
    hooks.settleDelay = [](int) {}; // nobody is at the other end to settle
    if (!link->open({0, QString::fromStdString(line_->devicePath())}, platform::kCloneLineSettings,
                    hooks)) {
        return nullptr;
    }
    // Kept only once open; later calls return this same link, while a failed attempt leaves link_
    // null and the next call tries again with a new line.
    link_ = std::move(link);
    return link_.get();
}

} // namespace zelmora::screenshots
