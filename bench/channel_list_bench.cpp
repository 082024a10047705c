// Timing figures of the memory channel list on the offscreen platform: opening the list window
// (the form filled with its 80 lines, the window built, shown and painted once) and redrawing
// the list with all 80 lines in view. Prints each figure beside its goal of one frame (16 ms);
// always exits 0.
//
// Usage: zelmora_channel_list_bench

#include "channels/memory_list_dialog.h"
#include "channels/memory_list_form.h"
#include "forms/form.h"
#include "model/channel_numbering.h"
#include "model/new_document.h"
#include "platform/dialog_units.h"
#include "platform/form_window.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace zelmora;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr int kRuns = 30;
constexpr double kFrameMs = 16.0;

// Every line carries data, marks and a tag: the most the list ever draws.
RadioDocument BusyDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    for (int n = 1; n <= 80; ++n) {
        auto record = ChannelAt(document, n);
        record->setRxFrequency(14400000 + n * 1250);
        record->setProgrammed(true);
        record->setOffsetDirection(n % 4);
        record->setPagingMode(n % 4);
        record->setToneMode((n / 4) % 4);
        SetAlphaTag(document, n, "CH" + std::to_string(n));
        SetChannelInUse(document, n, n % 3 != 0);
        SetChannelSkipped(document, n, n % 5 == 0);
    }
    return document;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The first opening is shown on its own: it loads what the later ones find ready.
void Report(const char* what, const std::vector<double>& ms) {
    const double median = Median(ms);
    std::printf("%-34s median %6.2f ms, first %6.2f ms, worst %6.2f ms  (goal < %.0f ms: %s)\n",
                what, median, ms.front(), *std::max_element(ms.begin(), ms.end()), kFrameMs,
                median < kFrameMs ? "met" : "MISSED");
}

// From the command to the first painted picture of the window.
std::vector<double> TimeOpening(RadioDocument& current) {
    std::vector<double> ms;
    RadioDocument work;
    BandMemory bandMemory;
    for (int run = 0; run < kRuns; ++run) {
        Clock::time_point start;
        platform::testing::setFormShownHook([&](forms::Form& form) {
            platform::windowOf(form)->grab(); // paints every control, the visible lines too
            ms.push_back(Millis(Clock::now() - start).count());
            form.userClose();
        });
        start = Clock::now();
        channels::DoMemoryList(nullptr, {current, work, [] {}, bandMemory, {}});
    }
    platform::testing::setFormShownHook({});
    return ms;
}

// The list's own widget made tall enough to show all 80 lines, then painted again and again.
std::vector<double> TimeRedrawingAllLines(RadioDocument& current) {
    std::vector<double> ms;
    RadioDocument work;
    BandMemory bandMemory;
    platform::testing::setFormShownHook([&](forms::Form& form) {
        auto* list =
            qobject_cast<QListWidget*>(platform::controlWidget(form, channels::list_id::kList));
        const int frame = list->height() - list->viewport()->height();
        list->resize(list->width(), frame + 80 * list->visualItemRect(list->item(0)).height());
        list->selectionModel()->clear();
        list->setCurrentRow(7);
        QImage image(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        for (int run = 0; run < kRuns; ++run) {
            const Clock::time_point start = Clock::now();
            list->viewport()->render(&image);
            ms.push_back(Millis(Clock::now() - start).count());
        }
        form.userClose();
    });
    channels::DoMemoryList(nullptr, {current, work, [] {}, bandMemory, {}});
    platform::testing::setFormShownHook({});
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // In the program the main window is up before the list opens, its fonts and styles loaded.
    {
        QWidget mainWindowStandIn;
        mainWindowStandIn.setFont(platform::dialogFont(channels::MemoryListTemplate()));
        new QListWidget(&mainWindowStandIn);
        new QPushButton(QStringLiteral("OK"), &mainWindowStandIn);
        new QLabel(QStringLiteral("Comment"), &mainWindowStandIn);
        mainWindowStandIn.show();
        mainWindowStandIn.grab();
    }
    RadioDocument current = BusyDocument();
    std::printf("Memory channel list, %d runs each, offscreen\n", kRuns);
    Report("opening the list (shown, painted)", TimeOpening(current));
    Report("redrawing all 80 lines", TimeRedrawingAllLines(current));
    return 0;
}
