// zelmora-screenshots: pictures the program's windows as PNGs, for looking at them without
// clicking through the program. It runs the program's own start-up and windows (with the profile
// that ZELMORA_PROFILE names), then each scene of scenes.cpp in turn.
//
//   zelmora-screenshots OUTPUT_DIR [SCENE...]   all scenes, or the ones named
//   zelmora-screenshots --list                  the scene names
//
// Exit code 0 when every picture was saved, 1 when one was not, 2 for a wrong command line.
// Texts that do not fit their controls are listed on standard output.

#include "shell/app.h"
#include "shell/startup.h"
#include "tools/screenshots/scenes.h"
#include "tools/screenshots/shooter.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

using zelmora::screenshots::Scene;
using zelmora::screenshots::Scenes;
using zelmora::screenshots::Shooter;

bool Known(const QString& name) {
    for (const Scene& scene : Scenes()) {
        if (name == QLatin1String(scene.name)) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("--list")}) {
        for (const Scene& scene : Scenes()) {
            std::printf("%s\n", scene.name);
        }
        return 0;
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: zelmora-screenshots OUTPUT_DIR [SCENE...] | --list\n");
        return 2;
    }
    const QString directory = arguments.takeFirst();
    for (const QString& name : arguments) {
        if (!Known(name)) {
            std::fprintf(stderr, "zelmora-screenshots: no scene %s (see --list)\n",
                         qPrintable(name));
            return 2;
        }
    }

    std::unique_ptr<zelmora::shell::App> app = zelmora::shell::StartApplication({});
    Shooter shooter{QDir(directory)};
    QTimer::singleShot(0, [&] {
        Shooter::settle();
        for (const Scene& scene : Scenes()) {
            if (arguments.isEmpty() || arguments.contains(QLatin1String(scene.name))) {
                scene.shoot(shooter, *app);
            }
        }
        QCoreApplication::exit(shooter.failed() ? 1 : 0);
    });
    const int result = QApplication::exec();
    zelmora::shell::EndApplication(*app);
    return result;
}
