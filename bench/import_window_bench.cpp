// Timing figures of the import window on the offscreen platform with a channel CSV of 10 000
// rows: from the file's text to the window shown and painted (the rows read, placed and checked,
// the list filled), and the update after one tick changes (every destination placed again).
// Prints each figure beside its goal; always exits 0.
//
// Usage: zelmora_import_window_bench

#include "channels/import_channels_form.h"
#include "model/new_document.h"
#include "platform/form_window.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zelmora;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr int kRows = 10000;
constexpr int kRuns = 5;

// Rows as a repeater directory publishes them: numbered from 0, long names, tones, shifts.
std::string BigList() {
    std::string csv = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                      "DtcsPolarity,Mode,TStep,Skip,Comment\r\n";
    for (int i = 0; i < kRows; ++i) {
        char row[200];
        std::snprintf(
            row, sizeof row,
            "%d,Repeater %d,%d.%03d000,%s,%s,Tone,100.0,88.5,023,NN,FM,%s,,Club net %d\r\n", i, i,
            i % 2 ? 442 : 146, i % 1000, i % 3 ? "+" : "", i % 2 ? "5.0" : "0.6",
            i % 5 ? "5.00" : "6.25", i);
        csv += row;
    }
    return csv;
}

void Report(const char* what, std::vector<double> ms, double goal) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-44s median %7.1f ms, worst %7.1f ms  (goal < %.0f ms: %s)\n", what, median,
                ms.back(), goal, median < goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const std::string csv = BigList();
    RadioDocument document;
    MakeNewDocument(document);
    BandMemory bands;
    std::vector<double> opening;
    std::vector<double> tick;
    for (int run = 0; run < kRuns; ++run) {
        Clock::time_point start = Clock::now();
        platform::testing::setFormShownHook([&](forms::Form& form) {
            platform::windowOf(form)->grab();
            opening.push_back(Millis(Clock::now() - start).count());
            const Clock::time_point ticked = Clock::now();
            form.userSetItemSelected(channels::import_id::kRows, 0, false);
            platform::windowOf(form)->grab();
            tick.push_back(Millis(Clock::now() - ticked).count());
            form.userClose();
        });
        RadioDocument work = document;
        channels::ImportChannelsForm form(work, bands, csv, false);
        platform::runModal(form, nullptr);
    }
    platform::testing::setFormShownHook({});
    std::printf("Import window, %d rows (%zu bytes), %d runs, offscreen\n", kRows, csv.size(),
                kRuns);
    Report("opening the window (rows read, placed, shown)", opening, 1000);
    Report("one tick changed (every row placed again)", tick, 1000);
    return 0;
}
