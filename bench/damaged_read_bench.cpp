// How many damaged reads each check catches: the radio stand-in sends a radio-like image through
// a damaging line (--corrupt-pair: one byte +d and another -d, which the checksum cannot see;
// --flip-bits 2: two single-bit errors), the real serial port and clone read take it, and each
// read is counted under the first check that refused it: the checksum byte, a line error, the
// plausibility check, or a second read through the same line that does not agree. What no check
// caught would have been saved as good. Usage: zelmora_damaged_read_bench [RUNS] (default 300).

#include "link/clone_messages.h"
#include "link/clone_reader.h"
#include "model/channel_numbering.h"
#include "model/image_plausibility.h"
#include "model/message_sink.h"
#include "model/new_document.h"
#include "model/rdf_file.h"
#include "platform/serial/serial_port.h"
#include "tests/support/event_pump.h"
#include "tests/support/loop_host.h"
#include "tests/support/radio_process.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zelmora;

const platform::LineSettings kClone = platform::kCloneLineSettings;

// The factory image with 40 memories programmed across the bands, as a radio in use holds.
RadioDocument RadioInUse() {
    RadioDocument document;
    MakeNewDocument(document);
    const std::int32_t bases[] = {14452000, 43912500, 85162500};
    for (int channel = 1; channel <= 40; ++channel) {
        const auto record = *ChannelAt(document, channel);
        record.setProgrammed(true);
        record.setRxFrequency(bases[channel % 3] + 2500 * channel);
        record.setOffsetDirection(channel % 4 == 0 ? kOffsetMinus : kOffsetSimplex);
        record.setToneIndex(channel % 39);
        record.setAlphaTag("RPT" + std::to_string(channel % 10));
        SetChannelInUse(document, channel, true);
    }
    return document;
}

struct ReadResult {
    std::optional<std::string> refusedWith; // the transfer's message, when it failed
    RadioDocument image;
};

std::optional<ReadResult> ReadOnce(const std::string& file, const std::vector<std::string>& damage,
                                   unsigned long seed) {
    std::vector<std::string> arguments{"send",      file, "--fast", "--delay",           "30",
                                       "--timeout", "10", "--seed", std::to_string(seed)};
    arguments.insert(arguments.end(), damage.begin(), damage.end());
    test_support::RadioProcess radio(arguments);
    const QString device = QString::fromStdString(radio.devicePath());
    platform::SerialPort port;
    if (device.isEmpty() || !port.open(device, kClone).ok()) {
        return std::nullopt;
    }
    ReadResult result;
    MakeNewDocument(result.image);
    test_support::LoopHost host; // no answers queued: every message ends the read
    link::CloneReader reader(port, host, result.image.image());
    host.drive(reader);
    port.setTransfer(&reader);
    reader.start();
    test_support::PumpUntil([&] { return reader.isFinished(); }, std::chrono::seconds(10));
    port.setTransfer(nullptr);
    port.close();
    radio.waitForExit(std::chrono::seconds(5));
    if (reader.outcome() != link::CloneOutcome::Success) {
        result.refusedWith = host.shown.empty() ? std::string("no answer") : host.shown[0].text;
    }
    return result;
}

void Bench(const char* label, const std::vector<std::string>& damage, int runs,
           const std::string& file) {
    int checksum = 0;
    int lineError = 0;
    int plausibility = 0;
    int twice = 0;
    int missed = 0;
    int broken = 0;
    for (int run = 1; run <= runs; ++run) {
        const auto first = ReadOnce(file, damage, static_cast<unsigned long>(run));
        if (!first) {
            ++broken;
            continue;
        }
        if (first->refusedWith) {
            (*first->refusedWith == link::kBadReceiveData ? lineError : checksum) += 1;
            continue;
        }
        if (!ImplausibleParts(first->image).empty()) {
            ++plausibility;
            continue;
        }
        // The second read crosses the same line, with damage of its own.
        const auto second = ReadOnce(file, damage, static_cast<unsigned long>(run + 1'000'000));
        if (!second) {
            ++broken;
        } else if (second->refusedWith ||
                   !std::equal(first->image.image().begin(), first->image.image().end(),
                               second->image.image().begin())) {
            ++twice;
        } else {
            ++missed;
        }
    }
    std::printf("%s, %d reads:\n", label, runs);
    std::printf("  caught by the checksum byte      %4d\n", checksum);
    std::printf("  caught as a line error           %4d\n", lineError);
    std::printf("  caught by the plausibility check %4d\n", plausibility);
    std::printf("  caught only by reading twice     %4d\n", twice);
    std::printf("  saved as good (caught by none)   %4d\n", missed);
    if (broken > 0) {
        std::printf("  runs that could not start        %4d\n", broken);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    QTemporaryDir dir;
    const std::string file = dir.filePath("radio.rdf").toStdString();
    CollectingMessageSink sink;
    if (!WriteRadioDataFile(sink, RadioInUse(), file)) {
        std::printf("cannot write %s\n", file.c_str());
        return 0;
    }
    Bench("One byte +d and another -d (--corrupt-pair 1)", {"--corrupt-pair", "1"}, runs, file);
    Bench("Two bit errors (--flip-bits 2)", {"--flip-bits", "2"}, runs, file);
    return 0;
}
