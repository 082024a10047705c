#pragma once
// The far end of a pseudo-terminal, played from inside the test: what the program writes to the
// port arrives here, and what the test sends arrives at the program. Lets a test give the line
// exactly the fault it is about (no echo, a wrong checksum, a second transmission after Retry,
// a device that vanishes). It works from Qt's event loop: the tests that use it pump events.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace zelmora::test_support {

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
    void send(const std::vector<std::uint8_t>& bytes);
    // Everything the program has written so far.
    const QByteArray& received() const { return received_; }
    // The next `count` bytes the program writes after those taken before, running Qt's events
    // for at most `bound`; fewer when the bound passed first.
    std::vector<std::uint8_t> take(std::size_t count, std::chrono::milliseconds bound);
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
    qsizetype taken_ = 0;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
};

} // namespace zelmora::test_support
