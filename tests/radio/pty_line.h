#pragma once
// The far end of a pseudo-terminal, played from inside the test: what the program writes to the
// port arrives here, and what the test sends arrives at the program. Lets a test give the line
// exactly the fault it is about (no echo, a wrong checksum, a second transmission after Retry,
// a device that vanishes).

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zelmora::radio::test {

class PtyLine {
public:
    PtyLine();
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    bool isValid() const { return master_ >= 0; }
    // The device the program opens.
    const QString& devicePath() const { return devicePath_; }

    // Queues bytes for the program; they go out as the line takes them.
    void send(const QByteArray& bytes);
    // Everything the program has written so far.
    const QByteArray& received() const { return received_; }
    // Called with each chunk the program writes, after it has been added to received().
    std::function<void(const QByteArray&)> onReceived;
    // Sends back every byte the program writes, as a radio in its receiving mode does.
    bool echo = false;

    // The device goes away, as when the cable is unplugged.
    void hangUp();

private:
    void readFromProgram();
    void pushPending();

    int master_ = -1;
    int keepOpen_ = -1; // our own hold on the device: the master never sees a hang-up before
    QString devicePath_;
    QByteArray pending_;
    QByteArray received_;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
};

} // namespace zelmora::radio::test
