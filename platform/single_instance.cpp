#include "platform/single_instance.h"

#include "platform/profile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

namespace zelmora::platform {
namespace {

// One line per start: "activate" alone, or "open " and the file's path percent-encoded (so any
// character of a name, a line break too, travels safely inside the line).
const QByteArray kActivate = QByteArrayLiteral("activate");
const QByteArray kOpenPrefix = QByteArrayLiteral("open ");
constexpr int kConnectMilliseconds = 1000;
constexpr qsizetype kLongestMessage = 64 * 1024;

QByteArray messageFor(const QString& fileName) {
    if (fileName.isEmpty()) {
        return kActivate + '\n';
    }
    return kOpenPrefix + QUrl::toPercentEncoding(fileName) + '\n';
}

// The file a message line names: empty for "activate"; nothing for a line not of ours.
std::optional<QString> fileNameOf(const QByteArray& line) {
    if (line == kActivate) {
        return QString();
    }
    if (line.startsWith(kOpenPrefix) && line.size() > kOpenPrefix.size()) {
        return QUrl::fromPercentEncoding(line.mid(kOpenPrefix.size()));
    }
    return std::nullopt;
}

QString userName() {
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QStringLiteral("user");
}

// Asks a running instance to activate itself (and open the file); false when nobody listens
// under the key.
bool askRunningInstance(const QString& key, const QString& fileName) {
    QLocalSocket socket;
    socket.connectToServer(key);
    if (!socket.waitForConnected(kConnectMilliseconds)) {
        return false;
    }
    socket.write(messageFor(fileName));
    socket.waitForBytesWritten(kConnectMilliseconds);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kConnectMilliseconds);
    }
    return true;
}

} // namespace

QString SingleInstance::defaultKey() {
    // Per user, and per settings file: a test or a portable copy with its own ZELMORA_PROFILE
    // never meets the user's running program.
    const QByteArray profile = Profile::defaultPath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(profile, QCryptographicHash::Sha1).toHex();
    QString user = userName();
    user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString name =
        QStringLiteral("zelmora-%1-%2").arg(user, QString::fromLatin1(hash.left(12)));
#ifndef Q_OS_WIN
    // A bare name puts the socket in the shared temporary folder, where another user could take
    // it first and be sent the files this user opens. The runtime folder is the user's own
    // (mode 0700, checked by Qt). A socket's path must fit in sockaddr_un (108 bytes).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        const QString path = QDir(runtime).filePath(name);
        if (QFile::encodeName(path).size() < 100) {
            return path;
        }
    }
#endif
    return name;
}

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent), key_(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(const QString& fileName) {
    if (server_ && server_->isListening()) {
        return true;
    }
    if (askRunningInstance(key_, fileName)) {
        return false;
    }
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(key_)) {
        // Nobody answered under the key, so its socket is a leftover of an instance that
        // crashed: remove it and listen again.
        if (server->serverError() == QAbstractSocket::AddressInUseError) {
            QLocalServer::removeServer(key_);
        }
        if (!server->listen(key_)) {
            // Another start may have won the race meanwhile; ask it. If even that fails, run
            // without single-instance activation rather than not at all.
            if (askRunningInstance(key_, fileName)) {
                return false;
            }
            qWarning("single instance: cannot listen as %s: %s", qPrintable(key_),
                     qPrintable(server->errorString()));
            return true;
        }
    }
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            if (openConnections_ >= kMostConnections) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            ++openConnections_;
            connect(socket, &QObject::destroyed, this, [this] { --openConnections_; });
            QPointer<QLocalSocket> guarded(socket);
            QTimer::singleShot(std::chrono::seconds(kConnectionSeconds), socket, [guarded] {
                if (guarded) {
                    guarded->abort(); // connected, but it never said what it wants
                    guarded->deleteLater();
                }
            });
            auto received = std::make_shared<QByteArray>();
            auto readAll = [this, guarded, received] {
                if (!guarded) {
                    return;
                }
                received->append(guarded->readAll());
                const qsizetype end = received->indexOf('\n');
                if (end < 0) {
                    if (received->size() > kLongestMessage) {
                        guarded->abort(); // not one of ours
                        guarded->deleteLater();
                    }
                    return;
                }
                const std::optional<QString> fileName = fileNameOf(received->left(end));
                received->clear();
                guarded->disconnect(this);
                guarded->deleteLater();
                if (fileName) {
                    emit activationRequested(*fileName);
                }
            };
            connect(socket, &QLocalSocket::readyRead, this, readAll);
            connect(socket, &QLocalSocket::disconnected, this, [readAll, guarded] {
                readAll(); // what came just before the other end left
                if (guarded) {
                    guarded->deleteLater();
                }
            });
            readAll(); // bytes may have come with the connection
        }
    });
    server_ = std::move(server);
    return true;
}

} // namespace zelmora::platform
