/*
 * Runs a clone transfer inside a local Qt event loop and reports on it to a text stream. run()
 * attaches the transfer to the port, starts it and blocks in loop_ until finished() ends the loop.
 * Meanwhile the tick timer drives the transfer, and the deadline timer and signal watch can step
 * in from the same loop. The tick and the signal callback reach the transfer through transfer_,
 * which is set only while run() is at work. Call setTrace() before openPort() if the opening is to
 * be traced, and openPort() before run(), which needs the port it returns.
 */
#include "cli/clone_session.h"

#include "link/clone_progress.h"
#include "link/serial_trace.h"
#include "platform/serial/serial_link.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zelmora::cli {

namespace {

constexpr int kBarWidth = 40;

// Chooses between a redrawn bar and plain lines. It tests the process's standard error, not the
// stream given to the constructor.
bool StandardErrorIsTerminal() {
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO) != 0;
#else
    return false;
#endif
}

#ifdef Q_OS_UNIX
// Global because a signal handler gets no context pointer. The pipe is made once and stays open
// for later watches; -1 means not made yet.
int g_interruptPipe[2] = {-1, -1};

// Only write() is called here, as it is async-signal-safe; printing or calling Qt would not be. If
// the pipe is full the byte is dropped, which loses nothing: the unread bytes already wake the
// notifier.
extern "C" void OnInterruptSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_interruptPipe[1], &byte, 1);
}
#endif

} // namespace

// Turns SIGINT, SIGTERM and SIGHUP (the terminal went away) into an event of the loop while a
// transfer runs, and ignores SIGPIPE: a reader of the messages that goes away (`... | head -1`)
// must not stop a write half-way with the port left as it was.
struct CloneSession::InterruptWatch {
#ifdef Q_OS_UNIX
    explicit InterruptWatch(std::function<void()> onInterrupt) {
        // Without a pipe the watch stays inactive: signals keep their earlier handling and the
        // destructor has nothing to restore.
        if (g_interruptPipe[0] < 0 && ::pipe(g_interruptPipe) != 0) {
            return;
        }
        ::fcntl(g_interruptPipe[1], F_SETFL, O_NONBLOCK);
        notifier = std::make_unique<QSocketNotifier>(g_interruptPipe[0], QSocketNotifier::Read);
        QObject::connect(
            notifier.get(), &QSocketNotifier::activated, notifier.get(), [onInterrupt] {
                // Takes up to 16 pending bytes at once, so several quick signals become one call.
                // Bytes left over make the notifier fire again.
                char buffer[16];
                [[maybe_unused]] const auto n = ::read(g_interruptPipe[0], buffer, sizeof buffer);
                onInterrupt();
            });
        // The handlers go in last, when the pipe and the notifier are ready to take the first
        // byte.
        struct sigaction action {};
        action.sa_handler = OnInterruptSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &oldInt);
        ::sigaction(SIGTERM, &action, &oldTerm);
        ::sigaction(SIGHUP, &action, &oldHup);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &oldPipe);
        installed = true;
    }
    ~InterruptWatch() {
        if (installed) {
            ::sigaction(SIGINT, &oldInt, nullptr);
            ::sigaction(SIGTERM, &oldTerm, nullptr);
            ::sigaction(SIGHUP, &oldHup, nullptr);
            ::sigaction(SIGPIPE, &oldPipe, nullptr);
        }
    }
    std::unique_ptr<QSocketNotifier> notifier;
    // The handling found at construction, meaningful only when `installed` is true.
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    struct sigaction oldHup {};
    struct sigaction oldPipe {};
    bool installed = false;
#else
    explicit InterruptWatch(std::function<void()>) {}
#endif
};

CloneSession::CloneSession(platform::SerialLink& serialLink, std::ostream& err, std::string verb)
    : serialLink_(serialLink), err_(err), verb_(std::move(verb)),
      terminal_(StandardErrorIsTerminal()) {
    tick_.setInterval(link::kCloneTick);
    // The time-outs count ticks: a coarse timer may fire up to 5 % early.
    tick_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick_, &QTimer::timeout, &loop_, [this] {
        if (transfer_ != nullptr) {
            transfer_->onTick();
        }
    });
    // From the start: a Ctrl-C while the port opens must not leave it with RTS and DTR on.
    interruptWatch_ = std::make_unique<InterruptWatch>([this] {
        // The flag is never cleared: further signals are ignored, and a later run() refuses to
        // start. With no transfer active nothing is printed here; run() reports the cancellation.
        if (interrupted_) {
            return;
        }
        interrupted_ = true;
        if (transfer_ != nullptr && !transfer_->isFinished()) {
            endProgressLine();
            err_ << "Cancelled.\n";
            transfer_->cancel();
        }
    });
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, &loop_, [this] {
        if (deadlineCheck_) {
            deadlineCheck_();
        }
    });
}

// Defaulted here because unique_ptr needs the complete InterruptWatch to delete it. The watch is
// the last member, so it goes first and restores the signals before the loop and timers are
// destroyed.
CloneSession::~CloneSession() = default;

platform::SerialPort* CloneSession::openPort(const std::string& device) {
    using namespace platform;
    const PortSelection selection = PortSelectionFromName(QString::fromStdString(device));
    if (selection.isNone()) {
        err_ << "No port named.\n";
        return nullptr;
    }
    SerialOpenHooks hooks;
    hooks.showError = [this, &device](const QString& message) {
        err_ << message.toStdString() << "\n";
        if (trace_ != nullptr) {
            trace_->event("error opening " + device + ": " + message.toStdString());
        }
    };
    // Blocks the thread, so a signal arriving meanwhile waits in the pipe until run() processes
    // events.
    hooks.settleDelay = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    if (!serialLink_.open(selection, kCloneLineSettings, hooks)) {
        return nullptr;
    }
    if (trace_ != nullptr) {
        trace_->event("open " + ResolvePortDevice(selection).toStdString() + " " +
                      LineSettingsText(kCloneLineSettings).toStdString());
    }
    return serialLink_.openPort();
}

void CloneSession::closePort() {
    serialLink_.close();
    if (trace_ != nullptr) {
        trace_->event("close");
    }
}

bool CloneSession::run(platform::SerialPort& port, link::CloneTransfer& transfer,
                       const std::function<bool()>& begin) {
    QCoreApplication::processEvents(); // an interruption while the port was opening
    if (interrupted_) {
        err_ << "Cancelled.\n";
        return false;
    }
    transfer_ = &transfer;
    shownPercent_ = -1; // a second read shows its own progress
    lastReportedQuarter_ = 0;
    port.setTransfer(&transfer);
    // begin() is called only if start() succeeded. A transfer that has already finished must not
    // enter the loop: an exit() made before exec() has no effect, so exec() would wait with
    // nothing to end it.
    if (transfer.start() && begin() && !transfer.isFinished()) {
        loop_.exec();
    }
    if (!transfer.isFinished()) {
        transfer.cancel();
    }
    // The transfer belongs to the caller and may not outlive this call, so the port must let go of
    // it. The deadline stops too, or its check could fire during a later transfer.
    port.setTransfer(nullptr);
    deadline_.stop();
    transfer_ = nullptr;
    endProgressLine();
    return transfer.outcome() == link::CloneOutcome::Success;
}

// There is one deadline: a second call replaces the check and starts the time afresh.
void CloneSession::after(int seconds, std::function<void()> check) {
    deadlineCheck_ = std::move(check);
    deadline_.start(std::chrono::seconds(seconds));
}

void CloneSession::startTick() {
    tick_.start();
}

void CloneSession::stopTick() {
    tick_.stop();
}

void CloneSession::setProgress(std::int32_t position) {
    const int percent = link::ProgressPercent(position, link::kCloneProgressRange);
    if (percent == shownPercent_) {
        return;
    }
    shownPercent_ = percent;
    if (terminal_) {
        // Rounds down, so the bar is full only at 100: 37 % gives 37 * 40 / 100 = 14 marks and 26
        // dots, 99 % gives 39 marks.
        const int filled = percent * kBarWidth / 100;
        err_ << '\r' << verb_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent
             << "%" << std::flush;
        progressLineOpen_ = true;
        return;
    }
    // Into a file or a pipe: a line at each quarter.
    const int quarter = percent / 25;
    // A jump prints only the quarter reached: from 20 % to 60 % it prints 50 % and skips 25 %. 0 %
    // is not printed.
    if (quarter > lastReportedQuarter_) {
        lastReportedQuarter_ = quarter;
        err_ << verb_ << ": " << quarter * 25 << "%\n" << std::flush;
    }
}

void CloneSession::endProgressLine() {
    if (progressLineOpen_) {
        err_ << "\n" << std::flush;
        progressLineOpen_ = false;
    }
}

bool CloneSession::showMessage(const link::CloneMessage& message) {
    endProgressLine();
    err_ << message.text << "\n" << std::flush;
    if (trace_ != nullptr) {
        trace_->event("error " + std::string(message.text));
    }
    return false;
}

void CloneSession::returnedToIdle() {
    // The program lets the user press OK again; the tool has said why and stops.
    if (transfer_ != nullptr) {
        transfer_->cancel();
    }
}

// The outcome is ignored because run() asks the transfer for it. exit() only marks the loop to
// end; exec() returns once control is back in the loop.
void CloneSession::finished(link::CloneOutcome) {
    tick_.stop();
    loop_.exit(0);
}

} // namespace zelmora::cli
