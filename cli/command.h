#pragma once
// A zelmora-cli command: one file per command under cli/, each registering itself with
// ZELMORA_CLI_COMMAND. Exit codes: 0 success, 1 failure (the message on standard error),
// 2 usage error (the usage text on standard error).

#include "cli/options.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zelmora::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CommandIo {
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string name;
    std::string summary; // one line for the tool's --help
    // The usage lines, one per form (see UsageLines), from the options declared below.
    std::vector<std::vector<std::string>> synopsis;
    std::string description; // what the command does, after the usage lines
    std::vector<OptionGroup> options;
    std::string notes; // after the option list
    int (*run)(const Arguments& args, CommandIo& io);

    // The command's --help text, starting with its usage lines.
    std::string usage() const;
};

// Commands register at start-up; the table is sorted by name.
const std::vector<Command>& Commands();
bool RegisterCommand(Command command);

// Reads `args` against the command's options and runs it: the usage on --help (exit 0), a usage
// error for a line that does not read.
int RunCommand(const Command& command, const std::vector<std::string>& args, CommandIo& io);

// Prints the usage text on standard error and returns kExitUsage.
int UsageError(const Command& command, CommandIo& io, const std::string& problem);

} // namespace zelmora::cli

#define ZELMORA_CLI_CONCAT2(a, b) a##b
#define ZELMORA_CLI_CONCAT(a, b) ZELMORA_CLI_CONCAT2(a, b)
#define ZELMORA_CLI_COMMAND(...)                                                                   \
    static const bool ZELMORA_CLI_CONCAT(registered_, __LINE__) =                                  \
        ::zelmora::cli::RegisterCommand(__VA_ARGS__)
