#pragma once
// The radio stand-in (zelmora-radio) as a child process: started with its arguments, it prints
// the pseudo-terminal's device on its first line. Every wait is bounded; the destructor kills a
// stand-in still running.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>

namespace zelmora::link::testing {

class StandIn {
public:
    explicit StandIn(const QStringList& arguments) {
        process_.setProgram(QStringLiteral(ZELMORA_RADIO_PATH));
        process_.setArguments(arguments + QStringList{"--timeout", "30"});
        process_.start();
        if (!process_.waitForStarted(5000)) {
            return;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!process_.canReadLine() && std::chrono::steady_clock::now() < end) {
            process_.waitForReadyRead(100);
        }
        device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~StandIn() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    const QString& device() const { return device_; }
    // The exit code, or -1 when it has not ended within the bound.
    int waitForExit(int milliseconds = 10000) {
        if (!process_.waitForFinished(milliseconds) && process_.state() != QProcess::NotRunning) {
            return -1;
        }
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
    QString device_;
};

} // namespace zelmora::link::testing
