#include "shell/screenshot_mode.h"

#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/serial/line_settings.h"
#include "platform/serial/serial_port.h"
#include "radio/read_dialog.h"
#include "radio/write_dialog.h"
#include "radio/write_done_dialog.h"
#include "shell/app.h"
#include "shell/commands.h"
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

namespace zelmora::shell {
namespace {

constexpr int kSettleMs = 700; // lets the window system map and paint a window
// The read dialog is pictured with its indicator part-way, to show the bar and its text.
constexpr std::int32_t kPicturedReadProgress = 1650; // 42 %

// A pseudo-terminal whose far end nobody plays: the clone dialogs run on it as on a radio that
// has not been started, so that picturing them never reaches a real device.
class SilentLine {
public:
    SilentLine() {
#if defined(Q_OS_UNIX)
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        if (const char* name = ::ptsname(master_))
            device_ = QString::fromLocal8Bit(name);
#endif
    }
    ~SilentLine() {
#if defined(Q_OS_UNIX)
        if (master_ >= 0)
            ::close(master_);
#endif
    }
    SilentLine(const SilentLine&) = delete;
    SilentLine& operator=(const SilentLine&) = delete;

    // Empty when the platform has no pseudo-terminals.
    const QString& device() const {
        return device_;
    }

private:
    int master_ = -1;
    QString device_;
};

// The width a control's text needs, in pixels, or 0 for controls whose text is not measured.
int NeededWidth(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int margins = label->contentsMargins().left() + label->contentsMargins().right();
        return label->fontMetrics().horizontalAdvance(label->text()) + margins;
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return 0;
        // The text and the button's own margins and frame, without the style's minimum width.
        QStyleOptionButton option;
        option.initFrom(button);
        const int frame =
            button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
            2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        return button->fontMetrics().horizontalAdvance(button->text()) + frame;
    }
    return 0;
}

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

    // Says which texts of a pictured dialog do not fit their controls, and by how much.
    static void reportClippedTexts(const platform::Dialog& dialog) {
        const QString name = dialog.dialogTemplate().name;
        for (const QWidget* control : dialog.widget()->findChildren<QWidget*>()) {
            const int needed = NeededWidth(control);
            if (needed > control->width()) {
                QString text;
                if (const auto* label = qobject_cast<const QLabel*>(control))
                    text = label->text();
                else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                    text = button->text();
                std::printf("%s: \"%s\" needs %d px, has %d px\n", qPrintable(name),
                            qPrintable(text), needed, control->width());
            }
        }
    }

    // Runs `open`, which shows a modal dialog, and pictures that dialog from inside its own loop
    // once it has been painted; then presses its button `closeId` (as the user would).
    void shootModal(const QString& name, int closeId, const std::function<void()>& open,
                    const std::function<void(platform::Dialog&)>& prepare = {}) {
        bool pictured = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const std::vector<platform::Dialog*> dialogs = platform::openDialogs();
            if (dialogs.empty()) {
                // Something else came up (a message box): close it and report.
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            platform::Dialog& dialog = *dialogs.front();
            if (prepare) {
                prepare(dialog);
                QApplication::processEvents();
            }
            save(dialog.widget(), name);
            reportClippedTexts(dialog);
            pictured = true;
            if (auto* button = qobject_cast<QAbstractButton*>(dialog.control(closeId)))
                button->click();
            else
                dialog.endDialog(-1);
        });
        timer.start(kSettleMs);
        open();
        timer.stop();
        if (!pictured) {
            std::fprintf(stderr, "zelmora: %s: the dialog did not open\n", qPrintable(name));
            failed = true;
        }
    }

    // The read, write and write-completed dialogs, on a line of their own.
    void shootCloneDialogs() {
        SilentLine line;
        platform::SerialPort port;
        const auto settings =
            platform::ParseLineSettings(QString::fromLatin1(platform::kCloneLineSettings));
        if (line.device().isEmpty() || !settings || !port.open(line.device(), *settings).ok()) {
            std::fprintf(stderr, "zelmora: no pseudo-terminal for picturing the clone dialogs\n");
            failed = true;
            return;
        }
        QWidget* owner = app.mainWindow();

        RadioDocument scratch = app.currentDocument; // the dialogs never touch the document
        shootModal(
            QStringLiteral("read_dialog.png"), platform::kIdCancel,
            [&] { radio::ReadDialog(scratch.image(), &port).exec(owner); },
            [](platform::Dialog& dialog) {
                if (auto* read = dynamic_cast<radio::ReadDialog*>(&dialog))
                    read->setProgress(kPicturedReadProgress);
            });

        const radio::TemplateSettings templateSettings{app.settings.UseTemplate,
                                                       app.settings.TemplateFile,
                                                       app.document.DataDirectory, app.profile};
        shootModal(QStringLiteral("write_dialog.png"), platform::kIdCancel, [&] {
            radio::WriteDialog(scratch.image(), &port, templateSettings).exec(owner);
        });

        shootModal(QStringLiteral("write_completed_dialog.png"), platform::kIdOk,
                   [&] { radio::WriteDoneDialog().exec(owner); });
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

        shooter->shootModal(QStringLiteral("about_box.png"), platform::kIdOk,
                            [shooter] { DispatchCommand(shooter->app, command::kAbout); });
        // Cancel: the port stays as it is.
        shooter->shootModal(QStringLiteral("setup_port_dialog.png"), platform::kIdCancel,
                            [shooter] { DispatchCommand(shooter->app, command::kComPortSetup); });
        shooter->shootCloneDialogs();

        DispatchCommand(shooter->app, command::kHelpContents);
        QTimer::singleShot(kSettleMs, [shooter] {
            shooter->save(shooter->helpWindow(), QStringLiteral("help_window.png"));
            platform::closeHelp();
            QCoreApplication::exit(shooter->failed ? 1 : 0);
        });
    });
}

} // namespace zelmora::shell
