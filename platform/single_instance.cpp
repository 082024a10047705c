#include "platform/single_instance.h"

#include "platform/profile.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>

namespace zelmora::platform {
namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
constexpr int kConnectMilliseconds = 1000;

QString userName() {
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QStringLiteral("user");
}

// Asks a running instance to activate itself; false when nobody listens under the key.
bool askRunningInstance(const QString& key) {
    QLocalSocket socket;
    socket.connectToServer(key);
    if (!socket.waitForConnected(kConnectMilliseconds)) {
        return false;
    }
    socket.write(kActivate);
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
    return QStringLiteral("zelmora-%1-%2").arg(user, QString::fromLatin1(hash.left(12)));
}

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent), key_(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (server_ && server_->isListening()) {
        return true;
    }
    if (askRunningInstance(key_)) {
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
            if (askRunningInstance(key_)) {
                return false;
            }
            qWarning("single instance: cannot listen as %s: %s", qPrintable(key_),
                     qPrintable(server->errorString()));
            return true;
        }
    }
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QPointer<QLocalSocket> guarded(socket);
            auto received = std::make_shared<QByteArray>();
            auto readAll = [this, guarded, received] {
                if (!guarded) {
                    return;
                }
                received->append(guarded->readAll());
                if (received->contains(kActivate.trimmed())) {
                    received->clear();
                    guarded->disconnect(this);
                    guarded->deleteLater();
                    emit activationRequested();
                } else if (received->size() > 256) {
                    guarded->abort(); // not one of ours
                    guarded->deleteLater();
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
