// zelmora-cli: the file and clone work of Zelmora without a window.

#include "cli/command.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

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
}

// A listing cut short by a full disk or a closed pipe must not look like a success.
int CheckedOutput(int exitCode) {
    const bool goodSoFar = static_cast<bool>(std::cout);
    errno = 0;
    std::cout.flush();
    if (std::cout) {
        return exitCode;
    }
    // The reason is known only when this flush was the write that failed.
    const int error = goodSoFar ? errno : 0;
    std::cerr << "zelmora-cli: cannot write to standard output";
    if (error != 0) {
        std::cerr << ": " << std::strerror(error);
    }
    std::cerr << "\n";
    return exitCode == zelmora::cli::kExitSuccess ? zelmora::cli::kExitFailure : exitCode;
}

int Run(int argc, char** argv);

} // namespace

int main(int argc, char** argv) {
    return CheckedOutput(Run(argc, argv));
}

namespace {

int Run(int argc, char** argv) {
    using namespace zelmora::cli;
    // The clone commands need Qt's event loop for the serial port; the others ignore it.
    QCoreApplication app(argc, argv);
    CommandIo io{std::cout, std::cerr};

    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintToolHelp(std::cerr);
        return kExitUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        PrintToolHelp(std::cout);
        return kExitSuccess;
    }
    if (first == "--version") {
        std::cout << "zelmora-cli " << ZELMORA_VERSION << "\n";
        return kExitSuccess;
    }
    for (const auto& command : Commands()) {
        if (command.name != first) {
            continue;
        }
        std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const auto& arg : rest) {
            if (arg == "--help" || arg == "-h") {
                std::cout << command.usage;
                return kExitSuccess;
            }
        }
        return command.run(rest, io);
    }
    std::cerr << "zelmora-cli: unknown command '" << first << "'\n\n";
    PrintToolHelp(std::cerr);
    return kExitUsage;
}

} // namespace
