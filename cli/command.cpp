/*
 * Keeps the table of commands and carries a command line from parsing to the command's own
 * function. RunCommand() answers --help and unreadable lines itself, so a command's function sees
 * only arguments that parsed.
 */
#include "cli/command.h"

#include <algorithm>
#include <ostream>

namespace zelmora::cli {

namespace {
// A local static is built on first use, so commands can register from static initialisers of other
// source files in whatever order those run.
std::vector<Command>& Table() {
    static std::vector<Command> table;
    return table;
}
} // namespace

const std::vector<Command>& Commands() {
    return Table();
}

bool RegisterCommand(Command command) {
    auto& table = Table();
    auto at =
        std::lower_bound(table.begin(), table.end(), command.name,
                         [](const Command& c, const std::string& name) { return c.name < name; });
    table.insert(at, std::move(command));
    // The result only gives ZELMORA_CLI_COMMAND a value to initialise its static with.
    return true;
}

std::string Command::usage() const {
    std::string text = UsageLines(name, synopsis, options) + description;
    if (!options.empty()) {
        text += OptionLines(options);
    }
    text += notes;
    if (!text.ends_with("\n\n")) {
        text += "\n";
    }
    return text + ValueRulesText(options);
}

int RunCommand(const Command& command, const std::vector<std::string>& args, CommandIo& io) {
    // Help is tested first, so it wins over a problem in the same line.
    const ParsedArguments parsed = ParseArguments(command.options, args);
    if (parsed.help) {
        io.out << command.usage();
        return kExitSuccess;
    }
    if (!parsed.problem.empty()) {
        return UsageError(command, io, parsed.problem);
    }
    return command.run(parsed.arguments, io);
}

int UsageError(const Command& command, CommandIo& io, const std::string& problem) {
    if (!problem.empty()) {
        io.err << "zelmora-cli " << command.name << ": " << problem << "\n";
    }
    io.err << command.usage();
    return kExitUsage;
}

} // namespace zelmora::cli
