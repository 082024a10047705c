#include "shell/screenshot_mode.h"

#include "platform/dialog.h"
#include "platform/help.h"
#include "shell/app.h"
#include "shell/commands.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace zelmora::shell {
namespace {

constexpr int kSettleMs = 700; // lets the window system map and paint a window

struct Shooter {
    App& app;
    QDir directory;
    bool failed = false;

    void save(QWidget* widget, const QString& name) {
        const QString path = directory.filePath(name);
        if (!widget || !widget->grab().save(path, "PNG")) {
            std::fprintf(stderr, "zelmora: cannot save %s\n", qPrintable(path));
            failed = true;
        }
    }

    QWidget* helpWindow() const {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w != app.mainWindow() && !qobject_cast<QMenu*>(w))
                return w;
        }
        return nullptr;
    }
};

QString MenuFileName(QString title) {
    title.remove(u'&');
    return QStringLiteral("menu_%1.png").arg(title.toLower());
}

} // namespace

void StartScreenshotMode(App& app, const QString& directory) {
    auto shooter = std::make_shared<Shooter>(Shooter{app, QDir(directory)});
    shooter->directory.mkpath(QStringLiteral("."));

    QTimer::singleShot(kSettleMs, [shooter] {
        MainWindow* window = shooter->app.mainWindow();
        shooter->save(window, QStringLiteral("main_window.png"));
        for (QAction* action : window->menuBar()->actions()) {
            QMenu* menu = action->menu();
            if (!menu)
                continue;
            menu->popup(
                window->mapToGlobal(window->menuBar()->actionGeometry(action).bottomLeft()));
            QApplication::processEvents();
            shooter->save(menu, MenuFileName(action->text()));
            menu->hide();
        }

        // The About box is modal: picture it from inside its own loop.
        QTimer::singleShot(kSettleMs, [shooter] {
            const std::vector<platform::Dialog*> dialogs = platform::openDialogs();
            if (dialogs.empty()) {
                shooter->save(nullptr, QStringLiteral("about_box.png"));
                return;
            }
            shooter->save(dialogs.front()->widget(), QStringLiteral("about_box.png"));
            dialogs.front()->endDialog(0);
        });
        DispatchCommand(shooter->app, command::kAbout);

        DispatchCommand(shooter->app, command::kHelpContents);
        QTimer::singleShot(kSettleMs, [shooter] {
            shooter->save(shooter->helpWindow(), QStringLiteral("help_window.png"));
            platform::closeHelp();
            QCoreApplication::exit(shooter->failed ? 1 : 0);
        });
    });
}

} // namespace zelmora::shell
