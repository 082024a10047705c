// Timing figures of the radio link: the clone write against the paced radio stand-in (ratio to
// the line's floor, its share of processor time with the pauses spinning throughout and with
// them sleeping, with the serial trace on, and behind a USB adapter's 16 ms latency timer), the
// read's completion latency after the checksum byte arrives, and the overshoot and processor time
// of the write's pauses. Prints figures and the goals beside them; always exits 0.

#include "link/clone_reader.h"
#include "link/clone_writer.h"
#include "link/monotonic_clock.h"
#include "link/serial_trace.h"
#include "link/traced_port.h"
#include "link/write_schedule.h"
#include "model/clone_checksum.h"
#include "model/new_document.h"
#include "platform/serial/serial_port.h"
#include "tests/support/event_pump.h"
#include "tests/support/loop_host.h"
#include "tests/support/pty_line.h"
#include "tests/support/radio_process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace zelmora;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Millis = std::chrono::duration<double, std::milli>;
using test_support::PumpUntil;

// The line's floor for a write: every byte at 11 bit times at 9600 baud, plus the pauses.
double WriteFloorSeconds() {
    double pauses = 0;
    for (const auto& phase : link::WriteSchedule) {
        pauses += phase.blocks * phase.pauseMilliseconds / 1000.0;
    }
    return (kImageSize + 1) * 11.0 / 9600.0 + pauses;
}

const platform::LineSettings kClone = platform::kCloneLineSettings;

// The pauses as they were: a clock that cannot sleep, so the wait spins throughout.
class SpinningClock final : public link::MonotonicClock {
public:
    std::chrono::nanoseconds now() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            Clock::now().time_since_epoch());
    }
};

// Processor time of this process so far, user and system.
Seconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return Seconds(t.tv_sec + t.tv_usec / 1e6); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Waits in Qt's event loop as the program does (PumpUntil spins, which would swamp the figure of
// processor time).
void RunUntilFinished(const link::CloneTransfer& transfer) {
    QEventLoop loop;
    QTimer check;
    check.setInterval(std::chrono::milliseconds(5));
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (transfer.isFinished()) {
            loop.quit();
        }
    });
    QTimer::singleShot(std::chrono::seconds(30), &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
}

void BenchWrite(const char* label, link::MonotonicClock& clock,
                const std::vector<std::string>& radioOptions, bool traced = false) {
    std::printf("Clone write against the paced stand-in, %s\n", label);
    QTemporaryDir dir;
    RadioDocument document;
    MakeNewDocument(document);
    std::vector<std::string> arguments{
        "receive", dir.filePath("got.rdf").toStdString(), "--delay", "0", "--timeout", "30"};
    arguments.insert(arguments.end(), radioOptions.begin(), radioOptions.end());
    test_support::RadioProcess radio(arguments);
    const QString device = QString::fromStdString(radio.devicePath());
    if (device.isEmpty()) {
        std::printf("  cannot start the stand-in: %s\n", radio.standardError().c_str());
        return;
    }
    platform::SerialPort port;
    if (!port.open(device, kClone).ok()) {
        std::printf("  cannot open %s\n", qPrintable(device));
        return;
    }
    // As the program traces: every byte through a traced port into a file.
    std::unique_ptr<link::SerialTrace> trace;
    std::unique_ptr<link::TracedPort> tracedPort;
    if (traced) {
        trace = std::make_unique<link::SerialTrace>(dir.filePath("trace.txt").toStdString());
        tracedPort = std::make_unique<link::TracedPort>(port, *trace);
    }
    link::ClonePort& line = traced ? static_cast<link::ClonePort&>(*tracedPort) : port;
    test_support::LoopHost host;
    link::CloneWriter writer(line, host, document.image(), clock);
    host.drive(writer);
    host.onIdle = [&] { writer.cancel(); }; // a failed attempt ends the run
    port.setTransfer(&writer);
    writer.start();
    PumpUntil([] { return false; }, std::chrono::milliseconds(400)); // the radio gets ready
    const auto start = Clock::now();
    const Seconds processorAtStart = ProcessorTime();
    writer.send();
    RunUntilFinished(writer);
    const double took = Seconds(Clock::now() - start).count();
    const double processor = (ProcessorTime() - processorAtStart).count();
    port.setTransfer(nullptr);
    port.close();
    radio.waitForExit(std::chrono::seconds(5));

    const double floor = WriteFloorSeconds();
    if (writer.outcome() != link::CloneOutcome::Success) {
        std::printf("  the write failed after %.3f s\n", took);
        return;
    }
    // The goal is the program's own: an adapter's timer is beyond its reach.
    std::printf("  took %.3f s, floor %.3f s: ratio %.4f%s\n", took, floor, took / floor,
                radioOptions.empty() ? " (goal at most 1.02)" : "");
    if (trace) {
        trace->flush();
        std::printf("  trace: %lld bytes of text\n",
                    static_cast<long long>(QFileInfo(dir.filePath("trace.txt")).size()));
    }
    std::printf("  processor time %.3f s: %.1f%% of the write (goal under 5%%)\n", processor,
                100.0 * processor / took);
}

void BenchReadLatency() {
    std::printf("Clone read: completion after the checksum byte arrives\n");
    test_support::PtyLine radio;
    platform::SerialPort port;
    if (!radio.isValid() || !port.open(radio.devicePath(), kClone).ok()) {
        std::printf("  cannot open a pseudo-terminal as the port\n");
        return;
    }
    std::vector<double> latencies;
    for (int run = 0; run < 20; ++run) {
        RadioDocument document;
        MakeNewDocument(document);
        RadioDocument received;
        test_support::LoopHost host;
        link::CloneReader reader(port, host, received.image());
        host.drive(reader);
        port.setTransfer(&reader);
        reader.start();
        const auto image = document.image();
        radio.send(std::vector<std::uint8_t>(image.begin(), image.end()));
        PumpUntil([&] { return reader.receivedCount() == static_cast<int>(kImageSize); },
                  std::chrono::seconds(5));
        PumpUntil([] { return false; }, std::chrono::milliseconds(20));
        const auto sent = Clock::now();
        radio.send(std::vector<std::uint8_t>{CloneChecksum(image)});
        PumpUntil([&] { return reader.isFinished(); }, std::chrono::seconds(2));
        latencies.push_back(Millis(Clock::now() - sent).count());
        port.setTransfer(nullptr);
    }
    port.close();
    if (latencies.empty()) {
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("  %zu reads: median %.3f ms, worst %.3f ms (goal under 20 ms)\n", latencies.size(),
                latencies[latencies.size() / 2], latencies.back());
}

// Overshoot beyond the nominal length: the mean and the 99th percentile show the wait itself,
// the worst also the moments the system gave the processor to something else.
void BenchPauses(const char* label, link::MonotonicClock& clock) {
    std::printf("Write pauses, %s: overshoot beyond the nominal length\n", label);
    for (const std::uint32_t ms : {1u, 2u, 10u}) {
        const int runs = ms == 10 ? 100 : 400;
        std::vector<double> overshoots;
        const Seconds processorAtStart = ProcessorTime();
        const auto runsStart = Clock::now();
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            link::WaitMilliseconds(clock, ms);
            overshoots.push_back(Millis(Clock::now() - start).count() - ms);
        }
        const double share =
            (ProcessorTime() - processorAtStart) / Seconds(Clock::now() - runsStart);
        double sum = 0;
        for (const double over : overshoots) {
            sum += over;
        }
        std::sort(overshoots.begin(), overshoots.end());
        std::printf("  %2u ms: mean %.4f ms, 99%% within %.4f ms, worst %.4f ms (goal under 0.1 "
                    "ms); processor %.1f%%\n",
                    ms, sum / runs, overshoots[overshoots.size() * 99 / 100], overshoots.back(),
                    100.0 * share);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SpinningClock spinning;
    BenchPauses("spinning throughout (as before)", spinning);
    BenchPauses("sleeping", link::SystemMonotonicClock());
    BenchReadLatency();
    BenchWrite("pauses spinning throughout (as before)", spinning, {});
    BenchWrite("pauses sleeping", link::SystemMonotonicClock(), {});
    BenchWrite("pauses sleeping, with the serial trace on", link::SystemMonotonicClock(), {}, true);
    BenchWrite("behind a 16 ms adapter latency timer (--latency 16)", link::SystemMonotonicClock(),
               {"--latency", "16"});
    return 0;
}
