#pragma once
// One running program per user: a second start asks the first to raise its window, then ends.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace zelmora::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: a name unique per user; the default is derived from the user name.
    explicit SingleInstance(QString key = defaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // True when this is the first instance; it then listens for later starts.
    // False when another instance runs: it has been asked to activate itself.
    bool claim();

signals:
    void activationRequested(); // a later start wants the window raised

private:
    QString key_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace zelmora::platform
