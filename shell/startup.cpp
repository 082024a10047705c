#include "shell/startup.h"

#include "platform/backup_folder.h"
#include "platform/dialog.h"
#include "platform/form_window.h"
#include "platform/fs_path.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "platform/startup_probe.h"
#include "shell/app.h"
#include "shell/app_icon.h"
#include "shell/command_line.h"
#include "shell/feature_entry_points.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/profile_settings.h"
#include "shell/radio_commands.h"
#include "zelmora_version.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QScreen>
#include <iostream>

namespace zelmora::shell {
namespace {

// The program places its window, centred on the screen, rather than leaving it to the window
// manager: boxes shown during start-up then stand over it, not over a corner of the screen.
void PlaceMainWindow(QWidget& window) {
    window.ensurePolished(); // its menu bar takes its final height
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

} // namespace

std::optional<int> AnswerFromTheCommandLine(int argc, char** argv, std::ostream& out,
                                            std::ostream& err) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.help) {
        out << CommandLineUsage().toStdString() << std::flush;
        return 0;
    }
    if (commandLine.version) {
        out << "zelmora " << kVersionText << std::endl;
        return 0;
    }
    if (!commandLine.unknownOption.isEmpty()) {
        err << "zelmora: unknown option '" << commandLine.unknownOption.toStdString() << "'\n"
            << CommandLineUsage().toStdString() << std::flush;
        return 2;
    }
    return std::nullopt;
}

std::unique_ptr<App> StartApplication(const QStringList& arguments) {
    // Every window of the program shows its icon: the help window, dialogs and boxes too.
    QApplication::setWindowIcon(Ft3000Icon());
    auto app = std::make_unique<App>();
    Settings& settings = app->settings;
    Documents& documents = app->documents;
    Windows& windows = app->windows;
    settings.fromProfile = ReadProfileSettings(settings.profile);
    documents.state.DataDirectory = settings.fromProfile.DataDir;

    const CommandLine commandLine = ParseCommandLine(arguments);
    settings.commandLineFile = commandLine.fileName;
    windows.create(*app);
    if (commandLine.debug) {
        settings.debug = true;
        windows.mainWindow()->insertDebugItems();
    }
    PlaceMainWindow(*windows.mainWindow());
    windows.mainWindow()->show();

    OpenSerialPortAtStart(settings, app->serialLink, windows.ownerWindow());
    NewDocument(documents, windows);
    OpenCommandLineFile(documents, settings, windows);
    // A read backup holds this radio's own bytes and serves the first write as its template.
    if (settings.fromProfile.UseTemplate && settings.fromProfile.TemplateFile.isEmpty() &&
        !NewestReadBackup(platform::ToFsPath(platform::BackupFolder(settings.profile)))) {
        platform::showMessage(windows.ownerWindow(), QString::fromLatin1(kTemplateWarning),
                              QStringLiteral("Zelmora"), platform::MessageIcon::None);
    }
    return app;
}

void EndApplication(App& app) {
    platform::closeHelp();
    CloseDebugWindow(app.windows);
    CloseSerialPortAtEnd(app.serialLink);
}

void ActivateRunningWindow() {
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(kMainWindowName))
            window = w;
    }
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    // The window the user was last working in goes on top of it: the innermost modal one,
    // which may be a message box standing over a dialog.
    QWidget* popup = QApplication::activeModalWidget();
    if (!popup) {
        if (const std::vector<forms::Form*> forms = platform::openForms(); !forms.empty())
            popup = platform::windowOf(*forms.front());
    }
    if (popup && popup != window) {
        popup->raise();
        popup->activateWindow();
    }
}

void ReceiveHandOver(App& app, const QString& fileName) {
    ActivateRunningWindow();
    if (fileName.isEmpty() || QApplication::activeModalWidget())
        return;
    OpenHandedOverFile(app.documents, app.settings, app.windows, fileName);
}

void AcceptHandOvers(platform::SingleInstance& instance, const std::unique_ptr<App>& app) {
    // A start handed over while this one is still starting (its boxes may be up) only raises it.
    QObject::connect(&instance, &platform::SingleInstance::activationRequested,
                     [&app](const QString& fileName) {
                         if (app)
                             ReceiveHandOver(*app, fileName);
                         else
                             ActivateRunningWindow();
                     });
}

int RunZelmora(int argc, char** argv) {
    // Answered before any window or display is needed, as a terminal user expects.
    if (const std::optional<int> exitCode = AnswerFromTheCommandLine(argc, argv))
        return *exitCode;
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    // Ties the windows to the installed desktop entry (its icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmora.Zelmora"));
    QApplication::setApplicationVersion(QLatin1String(kVersionText));
    // The program ends when its main window closes, whatever else (help) is still open.
    QApplication::setQuitOnLastWindowClosed(false);

    // The file goes to a running copy as a full path: its current folder is not this one's.
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString fileName =
        CommandLineFilePath(ParseCommandLine(arguments).fileName, QDir::currentPath())
            .value_or(QString());
    platform::SingleInstance instance;
    if (!instance.claim(fileName))
        return -1;
    std::unique_ptr<App> app;
    AcceptHandOvers(instance, app);
    app = StartApplication(arguments);
    QObject::connect(app->windows.mainWindow(), &MainWindow::closed, &qtApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    if (platform::StartupProbeRequested())
        platform::ReportStartupOnceShown(app->windows.mainWindow());

    const int result = QApplication::exec();
    EndApplication(*app);
    app.reset();
    return result;
}

} // namespace zelmora::shell
