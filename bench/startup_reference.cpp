// The windows the start-up benchmark measures the program against, reported as the program
// reports itself (platform/startup_probe.h):
//   zelmora_startup_reference menus   a main window with the program's menus and a label
//   zelmora_startup_reference bare    a bare window

#include "platform/startup_probe.h"
#include "shell/main_menu.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <cstring>

namespace {

void AddMenus(QMainWindow& window) {
    QMap<QString, QMenu*> menus;
    QMap<QString, QMenu*> popups;
    for (const zelmora::shell::MenuEntry& entry : zelmora::shell::MainMenuEntries()) {
        const QString title = QString::fromLatin1(entry.menu);
        QMenu*& menu = menus[title];
        if (menu == nullptr) {
            menu = window.menuBar()->addMenu(title);
        }
        QMenu* target = menu;
        if (entry.popup != nullptr) {
            QMenu*& popup = popups[title + QLatin1Char('/') + QLatin1String(entry.popup)];
            if (popup == nullptr) {
                popup = menu->addMenu(QString::fromLatin1(entry.popup));
            }
            target = popup;
        }
        if (entry.text == nullptr) {
            target->addSeparator();
        } else {
            target->addAction(QString::fromLatin1(entry.text));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QMainWindow main;
    QWidget plain;
    if (bare) {
        plain.resize(400, 300);
        plain.show();
    } else {
        AddMenus(main);
        main.setCentralWidget(new QLabel(QStringLiteral("Zelmora")));
        main.show();
    }
    zelmora::platform::ReportStartupOnceShown(bare ? static_cast<QObject*>(&plain) : &main);
    return QApplication::exec();
}
