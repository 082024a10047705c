#pragma once
// One running program per user: a second start asks the first to raise its window (and to open
// the file it was started with), then ends.
//
// The first instance listens on a local socket (a named pipe on Windows) under the key; a later
// start connects, sends one line ("activate", or "open" with the file's path) and leaves. The
// default key is made of the user name and a hash of the settings file's path, so a program started
// with its own ZELMORA_PROFILE (tests, a portable copy) is an instance of its own; outside Windows
// the socket lies in the user's runtime folder, which no other user can enter. A socket left
// behind by an instance that crashed is removed when nobody answers on it.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace zelmora::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: a name unique per user; the default is derived from the user name and the profile.
    explicit SingleInstance(QString key = defaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // Connections served at once; more are closed at once, and one that has not sent its line
    // within kConnectionSeconds is closed, so a program that opens many and sends nothing
    // cannot use up the process's files.
    static constexpr int kMostConnections = 8;
    static constexpr int kConnectionSeconds = 5;

    // True when this is the first instance; it then listens for later starts.
    // False when another instance runs: it has been asked to activate itself and, when
    // `fileName` is not empty, to open that file (a full path: the other one's current folder
    // is not this one's).
    // Where no socket can be made at all, the program runs unguarded: true.
    bool claim(const QString& fileName = QString());

signals:
    // A later start wants the window raised; `fileName` is the file it names, or empty.
    void activationRequested(const QString& fileName);

private:
    QString key_;
    std::unique_ptr<QLocalServer> server_;
    int openConnections_ = 0;
};

} // namespace zelmora::platform
