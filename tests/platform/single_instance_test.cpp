// One instance per key: a second claim activates the first; a socket left by a crashed
// instance does not stop the next start.
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace zelmora::platform {
namespace {

// Checks that the first claim on a key wins and listens on a local socket, and that a later claim
// fails but makes the first emit an activation, carrying a file name when one was given. All
// instances live in the one test process, so a signal may need the event loop to arrive, and the
// checks wait for it with a time limit. Random keys keep tests and parallel runs apart. Plain
// sockets play the other parties: a stranger sending wrong text, a crowd that stays silent, and
// the remains of a crash.
QString uniqueKey() {
    return QStringLiteral("zelmora-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

TEST(SingleInstance, ASecondClaimActivatesTheFirstAndGivesWay) {
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(key);
    EXPECT_FALSE(second.claim());
    // QSignalSpy::wait() notices only signals emitted after it is called. One that already arrived
    // during the claim shows up in the count alone, and waiting for it would run into the time
    // limit.
    EXPECT_TRUE(activations.count() == 1 || activations.wait(5000));
    EXPECT_EQ(activations.count(), 1);

    SingleInstance third(key); // every later start activates again
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(activations.count() == 2 || activations.wait(5000));
}

// The file a later start names reaches the first whole, whatever its characters.
TEST(SingleInstance, TheFileOfALaterStartArrivesIntact) {
    // After a plain path come blanks, percent and plus signs, a line break, letters outside ASCII
    // and backslashes, which a simple text message could garble. The last name is 3005 characters
    // long, so the receiver must not count on a short message.
    const QString names[] = {
        QStringLiteral("/home/ham/radio/club.rdf"),
        QStringLiteral("/tmp/with blanks/and%25 percent+plus.rdf"),
        QStringLiteral("/tmp/line\nbreak/Fünf Kanäle ☃.rdf"),
        QStringLiteral("C:\\Radio\\CLUB.RDF"),
        QStringLiteral("/") + QString(3000, QLatin1Char('x')) + QStringLiteral(".rdf"),
    };
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    for (const QString& name : names) {
        SingleInstance later(key);
        EXPECT_FALSE(later.claim(name));
        ASSERT_TRUE(activations.wait(5000)) << name.left(60).toStdString();
        // Taking the entry out leaves the spy empty, so the next round cannot compare against an
        // old name.
        EXPECT_EQ(activations.takeFirst().first().toString().toStdString(), name.toStdString());
    }
}

// Bytes from something that is not a later start raise nothing.
TEST(SingleInstance, AMessageNotOfOursIsIgnored) {
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    // In order: an unknown word, an open without a file name, a known word with extra text behind
    // it, and the right word without its line end.
    for (const QByteArray& message : {QByteArray("hello\n"), QByteArray("open \n"),
                                      QByteArray("activate now\n"), QByteArray("activate")}) {
        QLocalSocket socket;
        socket.connectToServer(key);
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(message);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        // The signal must stay away, so a passing round uses the full 300 ms, and the four
        // together take about 1.2 seconds.
        EXPECT_FALSE(activations.wait(300)) << message.toStdString();
    }
    SingleInstance later(key); // and the next real start is still heard
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(activations.count() == 1 || activations.wait(5000));
}

// Many connections that send nothing: no more than the bound are kept open, and once they are
// gone a later start is heard again.
TEST(SingleInstance, ServesABoundedNumberOfConnectionsAtOnce) {
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    // Three times the bound leaves two thirds of the sockets to be turned away. They still connect
    // at first, because the system completes a local connection once it is queued, before the
    // server accepts it.
    for (int i = 0; i < 3 * SingleInstance::kMostConnections; ++i) {
        auto& socket = silent.emplace_back(std::make_unique<QLocalSocket>());
        socket->connectToServer(key);
        ASSERT_TRUE(socket->waitForConnected(2000));
    }
    const auto stillOpen = [&] {
        return std::count_if(silent.begin(), silent.end(), [](const auto& socket) {
            return socket->state() == QLocalSocket::ConnectedState;
        });
    };
    // Waits at most 100 times 20 ms, about two seconds. The event loop has to run for both sides
    // here: for the server to close the surplus, and for the client sockets to notice it.
    for (int round = 0; round < 100 && stillOpen() > SingleInstance::kMostConnections; ++round) {
        QTest::qWait(20);
    }
    // Exactly the bound, since fewer would mean that connections within it were dropped as well.
    EXPECT_EQ(stillOpen(), SingleInstance::kMostConnections);
    silent.clear();
    // Lets the first instance notice the closed sockets and free their places; without this pause
    // the later start could still be counted as one too many.
    QTest::qWait(100);
    SingleInstance later(key);
    EXPECT_FALSE(later.claim(QStringLiteral("/tmp/after.rdf")));
    ASSERT_TRUE(activations.count() == 1 || activations.wait(5000));
    EXPECT_EQ(activations.takeFirst().first().toString(), QStringLiteral("/tmp/after.rdf"));
}

TEST(SingleInstance, TheKeyIsFreeAgainOnceTheFirstHasGone) {
    const QString key = uniqueKey();
    {
        // The block ends the first instance through its destructor alone, which has to release the
        // key.
        SingleInstance first(key);
        ASSERT_TRUE(first.claim());
    }
    SingleInstance next(key);
    EXPECT_TRUE(next.claim());
}

TEST(SingleInstance, ASocketLeftByACrashedInstanceIsTakenOver) {
    const QString key = uniqueKey();
    // What a crash leaves: the socket file, bound once, with nobody listening.
    const QByteArray path = QDir(QDir::tempPath()).filePath(key).toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for a closing zero byte, which is already there because the
    // address was zeroed.
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    // Closing the descriptor does not remove the file that bind() made. Without this check the
    // claim below could succeed merely because nothing was in the way.
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

    SingleInstance instance(key);
    EXPECT_TRUE(instance.claim());
    QSignalSpy activations(&instance, &SingleInstance::activationRequested);
    SingleInstance later(key);
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(activations.count() == 1 || activations.wait(5000));
}

// In the shared temporary folder another user could listen under the key first and be sent the
// names of the files this user opens.
TEST(SingleInstance, TheDefaultKeyFollowsTheProfileInAFolderOnlyTheUserEnters) {
    // Kept for the end of the test, because the variable belongs to the whole process and later
    // tests would see the changed value.
    const QByteArray saved = qgetenv("ZELMORA_PROFILE");
    qputenv("ZELMORA_PROFILE", "/tmp/one/zelmora.ini");
    const QString one = SingleInstance::defaultKey();
    qputenv("ZELMORA_PROFILE", "/tmp/two/zelmora.ini");
    const QString two = SingleInstance::defaultKey();
    EXPECT_NE(one, two);
    // The key is a full path and not a bare name, so Qt uses it as it stands and does not put the
    // socket into the temporary folder.
    const QFileInfo key(one);
    ASSERT_TRUE(key.isAbsolute()) << one.toStdString();
    const QFileInfo folder(key.absolutePath());
    EXPECT_EQ(folder.ownerId(), ::getuid());
    // Masks out the owner's own rights; what remains must be empty, so neither the group nor
    // others may list, change or enter the folder.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions{});
    EXPECT_TRUE(key.fileName().startsWith(QStringLiteral("zelmora-")));

    SingleInstance first(one);
    ASSERT_TRUE(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SingleInstance later(one);
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(activations.count() == 1 || activations.wait(5000));
    // A null value means that the variable was not set at all, which differs from being set to
    // nothing, so it is removed and not written back empty.
    if (saved.isNull()) {
        qunsetenv("ZELMORA_PROFILE");
    } else {
        qputenv("ZELMORA_PROFILE", saved);
    }
}

} // namespace
} // namespace zelmora::platform
