// Timing figures of the channel table on the offscreen platform, on a document with all 70
// memories programmed: opening the table window (built, shown and painted once), redrawing it
// after that (goal one frame, 16 ms), and pasting 70 rows copied from it into a new document
// through the import's rules (goal 50 ms). Prints each figure beside its goal; always exits 0.
//
// Usage: zelmora_channel_table_bench

#include "channels/channel_table_actions.h"
#include "channels/channel_table_window.h"
#include "model/new_document.h"
#include "platform/table_window.h"
#include "session/documents.h"
#include "tests/support/channel_documents.h"

#include <QApplication>
#include <QImage>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace zelmora;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr int kRuns = 30;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const char* what, const std::vector<double>& ms, double goal) {
    const double median = Median(ms);
    std::printf("%-40s median %7.2f ms, first %7.2f ms, worst %7.2f ms", what, median, ms.front(),
                *std::max_element(ms.begin(), ms.end()));
    if (goal > 0) {
        std::printf("  (goal < %.0f ms: %s)", goal, median < goal ? "met" : "MISSED");
    }
    std::printf("\n");
}

// From the command to the first painted picture of the window.
std::vector<double> TimeOpening(Documents& documents, BandMemory& bands) {
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        const Clock::time_point start = Clock::now();
        QWidget* window = channels::ShowChannelTable(
            nullptr, {documents, bands, {}, nullptr, {}, {}, {}, {}, {}});
        window->grab();
        ms.push_back(Millis(Clock::now() - start).count());
        delete window;
    }
    return ms;
}

// The open table, every visible row painted again, as after a change of the document.
std::vector<double> TimeRedrawing(Documents& documents, BandMemory& bands) {
    std::vector<double> ms;
    auto* window = dynamic_cast<platform::TableWindow*>(
        channels::ShowChannelTable(nullptr, {documents, bands, {}, nullptr, {}, {}, {}, {}, {}}));
    window->resize(1200, 900);
    window->grab();
    QWidget* viewport = window->view()->viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (int run = 0; run < kRuns; ++run) {
        // A change elsewhere: the table looks at the document and draws what it shows.
        documents.currentDocument.setChannelComment(0, run % 2 ? "a" : "b");
        const Clock::time_point start = Clock::now();
        window->pollNow();
        viewport->render(&image);
        ms.push_back(Millis(Clock::now() - start).count());
    }
    delete window;
    return ms;
}

std::vector<double> TimePasting(const std::string& rows) {
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        Documents documents;
        MakeNewDocument(documents.currentDocument);
        documents.startHistory();
        BandMemory bands;
        CollectingMessageSink messages;
        channels::ChannelTableActions actions(documents, bands, false, messages);
        const Clock::time_point start = Clock::now();
        const int pasted = actions.paste(1, rows);
        ms.push_back(Millis(Clock::now() - start).count());
        if (pasted != 70) {
            std::printf("pasted %d rows, not 70\n", pasted);
        }
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Documents documents;
    documents.currentDocument = testing::ChannelDocument(70);
    documents.startHistory();
    BandMemory bands;
    std::vector<int> memories;
    for (int n = 1; n <= 70; ++n) {
        memories.push_back(n);
    }
    CollectingMessageSink messages;
    const std::string copied =
        channels::ChannelTableActions(documents, bands, false, messages).copy(memories).text;

    std::printf("Channel table, 70 memories programmed, %d runs each, offscreen\n", kRuns);
    Report("opening the table (shown, painted)", TimeOpening(documents, bands), 0);
    Report("redrawing after a change", TimeRedrawing(documents, bands), 16);
    Report("pasting 70 copied rows", TimePasting(copied), 50);
    return 0;
}
