// How late the program's main window appears, and how much memory it then holds, against a Qt
// window with the same menus and a label and against a bare window: each program is started
// afresh (offscreen platform, a profile of its own that asks for no port and shows no box) until
// it reports that its window is shown (platform/startup_probe.h). Prints the median of each and
// the ratios, by the clock and by the processor time the start took (which a busy machine
// disturbs less); always exits 0.
//
// Usage: zelmora_startup_bench [RUNS]

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

struct Start {
    double milliseconds = 0;    // until the window is shown
    double cpuMilliseconds = 0; // user and system time of the whole run
    long residentKb = 0;
};

// User and system time of the children that have ended, in milliseconds.
double ChildrenCpuMilliseconds() {
#ifdef Q_OS_UNIX
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
#else
    return 0;
#endif
}

struct Subject {
    const char* name;
    QString program;
    QStringList arguments;
};

QProcessEnvironment ProbeEnvironment(const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZELMORA_STARTUP_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("ZELMORA_PROFILE"), home.filePath(QStringLiteral("z.ini")));
    return environment;
}

// One start; nothing when the program did not report.
std::optional<Start> StartOnce(const Subject& subject, const QProcessEnvironment& environment) {
    const double cpuBefore = ChildrenCpuMilliseconds();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const auto begin = Clock::now();
    process.start(subject.program, subject.arguments);
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(10000)) {
        output += process.readAllStandardOutput();
    }
    const auto shown = Clock::now();
    process.waitForFinished(10000);
    if (!output.startsWith("shown ")) {
        std::fprintf(stderr, "%s did not report its window: %s\n", subject.name,
                     process.readAllStandardError().constData());
        return std::nullopt;
    }
    return Start{Millis(shown - begin).count(), ChildrenCpuMilliseconds() - cpuBefore,
                 output.mid(6).trimmed().toLong()};
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir home;
    QFile profile(home.filePath(QStringLiteral("z.ini")));
    if (!profile.open(QIODevice::WriteOnly) ||
        profile.write("[Zelmora]\nCom=0\nUseTemplate=0\nAllowAnyFrequency=0\n") < 0) {
        std::fprintf(stderr, "cannot write the profile\n");
        return 0;
    }
    profile.close();
    const QProcessEnvironment environment = ProbeEnvironment(home);

    const Subject subjects[] = {
        {"zelmora", QStringLiteral(ZELMORA_GUI_PATH), {}},
        {"Qt window, same menus and a label",
         QStringLiteral(ZELMORA_REFERENCE_PATH),
         {QStringLiteral("menus")}},
        {"bare Qt window", QStringLiteral(ZELMORA_REFERENCE_PATH), {QStringLiteral("bare")}},
    };
    std::vector<Start> medians;
    for (const Subject& subject : subjects) {
        StartOnce(subject, environment); // warms the file cache
        std::vector<double> times;
        std::vector<double> cpu;
        std::vector<long> resident;
        for (int i = 0; i < runs; ++i) {
            // In turn with nothing else, so a busy moment of the machine is not one subject's.
            if (const auto start = StartOnce(subject, environment)) {
                times.push_back(start->milliseconds);
                cpu.push_back(start->cpuMilliseconds);
                resident.push_back(start->residentKb);
            }
        }
        if (times.empty()) {
            return 0;
        }
        medians.push_back({Median(times), Median(cpu), Median(resident)});
        std::printf("%-36s shown after %6.1f ms, processor %6.1f ms, resident %5.1f MB "
                    "(median of %d)\n",
                    subject.name, medians.back().milliseconds, medians.back().cpuMilliseconds,
                    static_cast<double>(medians.back().residentKb) / 1024.0, runs);
    }
    std::printf("start-up ratio against the same menus and a label: %.2f (processor %.2f)\n",
                medians[0].milliseconds / medians[1].milliseconds,
                medians[0].cpuMilliseconds / medians[1].cpuMilliseconds);
    std::printf("start-up ratio against a bare window:              %.2f (processor %.2f)\n",
                medians[0].milliseconds / medians[2].milliseconds,
                medians[0].cpuMilliseconds / medians[2].cpuMilliseconds);
    std::printf("resident memory against the same menus and a label: %.1f MB against %.1f MB "
                "(ratio %.2f)\n",
                static_cast<double>(medians[0].residentKb) / 1024.0,
                static_cast<double>(medians[1].residentKb) / 1024.0,
                static_cast<double>(medians[0].residentKb) /
                    static_cast<double>(medians[1].residentKb));
    return 0;
}
