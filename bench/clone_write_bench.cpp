// Timing figures of the radio link: the clone write against the paced radio stand-in (ratio to
// the line's floor), the read's completion latency after the checksum byte arrives, and the
// overshoot of the write's pauses. Prints figures and the goals beside them; always exits 0.
//
// Usage: zelmora_link_bench [PATH-TO-zelmora-radio]

#include "link/clone_reader.h"
#include "link/clone_writer.h"
#include "link/monotonic_clock.h"
#include "link/write_schedule.h"
#include "model/clone_checksum.h"
#include "model/new_document.h"
#include "platform/serial/serial_port.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace zelmora;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Millis = std::chrono::duration<double, std::milli>;

// The line's floor for a write: every byte at 11 bit times at 9600 baud, plus the pauses.
double WriteFloorSeconds() {
    double pauses = 0;
    for (const auto& phase : link::WriteSchedule) {
        pauses += phase.blocks * phase.pauseMilliseconds / 1000.0;
    }
    return (kImageSize + 1) * 11.0 / 9600.0 + pauses;
}

class BenchHost final : public link::CloneHost {
public:
    BenchHost() {
        tick_.setInterval(link::kCloneTick);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            if (transfer != nullptr) {
                transfer->onTick();
            }
        });
    }
    void startTick() override { tick_.start(); }
    void stopTick() override { tick_.stop(); }
    void setProgress(std::int32_t position) override { progress = position; }
    bool showMessage(const link::CloneMessage& message) override {
        std::printf("  message: %.*s\n", static_cast<int>(message.text.size()),
                    message.text.data());
        return false;
    }
    void returnedToIdle() override {
        if (transfer != nullptr) {
            transfer->cancel();
        }
    }
    void finished(link::CloneOutcome) override { tick_.stop(); }

    link::CloneTransfer* transfer = nullptr;
    std::int32_t progress = 0;

private:
    QTimer tick_;
};

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = Clock::now() + bound;
    while (!condition()) {
        if (Clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

const platform::LineSettings kClone = *platform::ParseLineSettings(platform::kCloneLineSettings);

void BenchWrite(const QString& radioPath) {
    std::printf("Clone write against the paced stand-in\n");
    QTemporaryDir dir;
    RadioDocument document;
    MakeNewDocument(document);
    QProcess radio;
    radio.start(radioPath, {"receive", dir.filePath("got.rdf"), "--delay", "0", "--timeout", "30"});
    if (!radio.waitForStarted(5000) || !radio.waitForReadyRead(5000)) {
        std::printf("  cannot start %s\n", qPrintable(radioPath));
        return;
    }
    const QString device = QString::fromLocal8Bit(radio.readLine()).trimmed();
    platform::SerialPort port;
    if (!port.open(device, kClone).ok()) {
        std::printf("  cannot open %s\n", qPrintable(device));
        return;
    }
    BenchHost host;
    link::CloneWriter writer(port, host, document.image());
    host.transfer = &writer;
    port.setTransfer(&writer);
    writer.start();
    PumpUntil([] { return false; }, std::chrono::milliseconds(400)); // the radio gets ready
    const auto start = Clock::now();
    writer.send();
    PumpUntil([&] { return writer.isFinished(); }, std::chrono::seconds(30));
    const double took = Seconds(Clock::now() - start).count();
    port.setTransfer(nullptr);
    port.close();
    radio.waitForFinished(5000);

    const double floor = WriteFloorSeconds();
    if (writer.outcome() != link::CloneOutcome::Success) {
        std::printf("  the write failed after %.3f s\n", took);
        return;
    }
    std::printf("  took %.3f s, floor %.3f s: ratio %.4f (goal at most 1.02)\n", took, floor,
                took / floor);
}

void BenchReadLatency() {
    std::printf("Clone read: completion after the checksum byte arrives\n");
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        std::printf("  no pseudo-terminal\n");
        return;
    }
    const QString device = QString::fromLocal8Bit(::ptsname(master));
    platform::SerialPort port;
    if (!port.open(device, kClone).ok()) {
        std::printf("  cannot open %s\n", qPrintable(device));
        ::close(master);
        return;
    }
    std::vector<double> latencies;
    for (int run = 0; run < 20; ++run) {
        RadioDocument document;
        MakeNewDocument(document);
        RadioDocument received;
        BenchHost host;
        link::CloneReader reader(port, host, received.image());
        host.transfer = &reader;
        port.setTransfer(&reader);
        reader.start();
        const auto image = document.image();
        if (::write(master, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
            break;
        }
        PumpUntil([&] { return reader.receivedCount() == static_cast<int>(kImageSize); },
                  std::chrono::seconds(5));
        PumpUntil([] { return false; }, std::chrono::milliseconds(20));
        const std::uint8_t checksum = CloneChecksum(image);
        const auto sent = Clock::now();
        if (::write(master, &checksum, 1) != 1) {
            break;
        }
        PumpUntil([&] { return reader.isFinished(); }, std::chrono::seconds(2));
        latencies.push_back(Millis(Clock::now() - sent).count());
        port.setTransfer(nullptr);
    }
    port.close();
    ::close(master);
    if (latencies.empty()) {
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("  %zu reads: median %.3f ms, worst %.3f ms (goal under 20 ms)\n", latencies.size(),
                latencies[latencies.size() / 2], latencies.back());
}

void BenchPauses() {
    std::printf("Write pauses: overshoot beyond the nominal length\n");
    for (const std::uint32_t ms : {1u, 2u, 10u}) {
        double worst = 0;
        double sum = 0;
        const int runs = ms == 10 ? 50 : 200;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            link::WaitMilliseconds(link::SystemMonotonicClock(), ms);
            const double over = Millis(Clock::now() - start).count() - ms;
            worst = std::max(worst, over);
            sum += over;
        }
        std::printf("  %2u ms: mean %.4f ms, worst %.4f ms (goal under 1 ms)\n", ms, sum / runs,
                    worst);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString radio =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZELMORA_RADIO_PATH);
    BenchPauses();
    BenchReadLatency();
    BenchWrite(radio);
    return 0;
}
