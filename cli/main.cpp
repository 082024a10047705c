// zelmora-cli: the file and clone work of Zelmora without a window.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "zelmora_version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

void PrintToolHelp(std::ostream& out) {
    out << "Usage: zelmora-cli COMMAND [ARGUMENTS]\n"
           "       zelmora-cli COMMAND --help\n"
           "       zelmora-cli --version\n"
           "\n"
           "Works with radio data files (.rdf) and moves the radio's image over the clone cable.\n"
           "\n"
           "Commands:\n";
    for (const auto& command : zelmora::cli::Commands()) {
        out << "  " << command.name
            << std::string(command.name.size() < 10 ? 10 - command.name.size() : 1, ' ')
            << command.summary << "\n";
    }
    out << "\n"
           "An option's value follows it, as the next argument or after '=' (--output=OUT.rdf),\n"
           "and is taken as written even when it begins with '--'. '--' ends the options.\n";
}

int Run(int argc, char** argv, std::ostream& out);

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as on every other system: an exported CSV's CRLF stays CRLF, a listing's
    // line ends are not doubled, and a CSV read from standard input arrives as it was written.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // A listing cut short by a full disk or a closed pipe must not look like a success.
    zelmora::cli::OutputBuffer buffer(stdout);
    std::ostream out(&buffer);
    const int exitCode = Run(argc, argv, out);
    return zelmora::cli::ReportUnwrittenOutput(buffer, std::cerr, exitCode);
}

namespace {

int Run(int argc, char** argv, std::ostream& out) {
    using namespace zelmora::cli;
    // The clone commands need Qt's event loop for the serial port; print lays out pages with
    // QtGui, which needs a platform: the offscreen one, so no display is needed.
    // Qt's own notes (a missing runtime folder, font fallbacks) are not the tool's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::cerr << "zelmora-cli: " << text.toStdString() << "\n";
        }
    });
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && std::string(argv[1]) == "print") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    CommandIo io{out, std::cerr};

    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintToolHelp(std::cerr);
        return kExitUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        PrintToolHelp(out);
        return kExitSuccess;
    }
    if (first == "--version") {
        out << "zelmora-cli " << zelmora::kVersionText << "\n";
        return kExitSuccess;
    }
    for (const auto& command : Commands()) {
        if (command.name != first) {
            continue;
        }
        return RunCommand(command, {args.begin() + 1, args.end()}, io);
    }
    std::cerr << "zelmora-cli: unknown command '" << first << "'\n\n";
    PrintToolHelp(std::cerr);
    return kExitUsage;
}

} // namespace
