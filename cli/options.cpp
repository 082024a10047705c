/*
 * Turns a command's arguments into operands and given options, and renders the same declarations
 * as help text. A command passes its option groups to ParseArguments, which looks each written
 * option up with Find, checks file values with FileNameProblem and returns the first usage problem
 * beside what was read. UsageLines and OptionLines both spell options through Spelled, so the
 * synopsis and the option list show the same value names. Option tables are only read here;
 * nothing is kept between calls except the shared option objects.
 */
#include "cli/options.h"

#include "platform/profile.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zelmora::cli {

const Option& PortOption() {
    // Built on the first call, so command tables can copy it during program start. As Text it does
    // not go through FileNameProblem: the empty device of --port= passes the parser and is left to
    // the command.
    static const Option option{"port", OptionValue::Text, "DEVICE",
                               "the serial device (a path, or COM1 to COM9)"};
    return option;
}
const Option& TraceOption() {
    static const Option option{"trace", OptionValue::FileName, "FILE",
                               "write every byte of the line, with its time, into FILE",
                               "--trace writes a file, not standard output ('-')"};
    return option;
}
const Option& ForceOption() {
    static const Option option{"force", OptionValue::None, "",
                               "replace the file written if it exists"};
    return option;
}
const Option& NoBackupOption() {
    static const Option option{"no-backup", OptionValue::None, "",
                               "keep no copy in the backup folder this time"};
    return option;
}
const Option& OutputOption() {
    // Has the same name as ListingOutputOption. Find stops at the first match, so if a command
    // listed both, the earlier one would decide whether '-' is accepted.
    static const Option option{"output", OptionValue::FileName, "OUT.rdf",
                               "write the changed document to OUT, not over FILE",
                               kNoStandardOutputRdf};
    return option;
}
const Option& ListingOutputOption() {
    static const Option option{"output", OptionValue::FileOrStandardOutput, "FILE",
                               "write the lines into FILE instead of standard output\n"
                               "('-': standard output; an existing FILE needs --force)"};
    return option;
}
const Option& AllowAnyFrequencyOption() {
    static const Option option{"allow-any-frequency", OptionValue::None, "",
                               "accept any frequency above 0, as the program's\n"
                               "AllowAnyFrequency setting does (which is also read)"};
    return option;
}

bool AllowsAnyFrequency(const Arguments& arguments) {
    if (arguments.has(AllowAnyFrequencyOption().name)) {
        return true;
    }
    const platform::Profile profile;
    // Only the first character counts: 1 and 10 both turn the setting on, while true leaves it
    // off.
    return profile.read(QStringLiteral("AllowAnyFrequency"), QStringLiteral("0")).startsWith(u'1');
}

namespace {

// Returns the first option of that name, compared without the dashes, or null. The pointer leads
// into groups, so it holds only while that vector lives unchanged.
const Option* Find(const std::vector<OptionGroup>& groups, std::string_view name) {
    for (const OptionGroup& group : groups) {
        for (const Option& option : group.options) {
            if (option.name == name) {
                return &option;
            }
        }
    }
    return nullptr;
}

bool HasValueOptions(const std::vector<OptionGroup>& groups) {
    for (const OptionGroup& group : groups) {
        for (const Option& option : group.options) {
            if (option.value != OptionValue::None) {
                return true;
            }
        }
    }
    return false;
}

// A declaration that names an option the command does not have is the programmer's mistake;
// it must show at once, in every test that asks for the usage.
const Option& Declared(const std::vector<OptionGroup>& groups, std::string_view name) {
    const Option* option = Find(groups, name);
    if (option == nullptr) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision, which must be an int.
        std::fprintf(stderr, "zelmora-cli: the usage names --%.*s, which is not declared\n",
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return *option;
}

// Empty when `value` may be the option's file.
std::string FileNameProblem(const Option& option, const std::string& value) {
    const std::string spelled = "--" + option.name;
    if (value.empty()) {
        return spelled + " needs a file name";
    }
    // Tested before the general dash rule below, which would match a lone '-' too and refuse it
    // even where it names standard output.
    if (value == "-") {
        if (option.value == OptionValue::FileOrStandardOutput) {
            return {};
        }
        return option.dashProblem.empty() ? spelled + " takes a file name, not '-'"
                                          : option.dashProblem;
    }
    if (value.starts_with("-")) {
        return spelled + " takes a file name, not '" + value +
               "' (for a file of that name write ./" + value + ")";
    }
    return {};
}

std::string Spelled(const Option& option) {
    return "--" + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
}

} // namespace

bool Arguments::has(std::string_view name) const {
    return std::any_of(given_.begin(), given_.end(),
                       [&](const auto& given) { return given.first == name; });
}

std::optional<std::string> Arguments::value(std::string_view name) const {
    // Walks from the end so that a repeated option overrides the earlier one: --wait 5 --wait 9
    // yields 9. A given switch yields an empty string, not nullopt.
    for (auto it = given_.rbegin(); it != given_.rend(); ++it) {
        if (it->first == name) {
            return it->second;
        }
    }
    return std::nullopt;
}

struct ArgumentReader {
    static ParsedArguments read(const std::vector<OptionGroup>& groups,
                                const std::vector<std::string>& args) {
        ParsedArguments parsed;
        Arguments& out = parsed.arguments;
        // After a problem the line is still read on, for a --help further on.
        const auto problem = [&](std::string text) {
            if (parsed.problem.empty()) {
                parsed.problem = std::move(text);
            }
        };
        bool optionsEnded = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            // A lone '-' begins with a dash, so without its own test it would be looked up as an
            // option. After optionsEnded everything lands here, a second -- included.
            if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
                out.operands_.push_back(arg);
                continue;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            // A --help that serves as an option's value never gets here, because the ++i below has
            // consumed it. The match is exact: --help=x goes on to the lookup.
            if (arg == "--help" || arg == "-h") {
                parsed.help = true;
                continue;
            }
            // Only "--" options exist; a single dash (other than "-h") is a mistyped one.
            const std::size_t equals = arg.find('=');
            // Cuts at the first '=' only, so --name=a=b has the value a=b. Without '=' the
            // position is npos and substr takes the whole argument.
            const std::string written = arg.substr(0, equals);
            const Option* option =
                written.starts_with("--") ? Find(groups, written.substr(2)) : nullptr;
            if (option == nullptr) {
                problem("unknown option '" + written + "'");
                continue;
            }
            const std::string spelled = "--" + option->name;
            if (option->value == OptionValue::None) {
                // The test is for the sign, not for a value, so --force= is refused as well. The
                // switch is recorded all the same.
                if (equals != std::string::npos) {
                    problem(spelled + " takes no value");
                }
                out.given_.emplace_back(option->name, std::string());
                continue;
            }
            std::string value;
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                problem(spelled + (option->value == OptionValue::Text ? " needs a value"
                                                                      : " needs a file name"));
                continue;
            }
            if (option->value != OptionValue::Text) {
                // A refused name is still stored below, so a caller has to look at problem before
                // it uses the arguments.
                if (const std::string refused = FileNameProblem(*option, value); !refused.empty()) {
                    problem(refused);
                }
            }
            out.given_.emplace_back(option->name, std::move(value));
        }
        return parsed;
    }
};

ParsedArguments ParseArguments(const std::vector<OptionGroup>& options,
                               const std::vector<std::string>& args) {
    return ArgumentReader::read(options, args);
}

std::string UsageLines(std::string_view command, const std::vector<std::vector<std::string>>& forms,
                       const std::vector<OptionGroup>& options) {
    constexpr std::size_t kWidth = 90;
    std::string text;
    bool firstForm = true;
    for (const auto& form : forms) {
        std::string line =
            std::string(firstForm ? "Usage: " : "       ") + "zelmora-cli " + std::string(command);
        // For the command read the opening is 23 characters, so indent is 24. A continuation line
        // gets 23 spaces and each word brings one in front, which puts it at offset 24, under the
        // first operand.
        const std::size_t indent = line.size() + 1;
        firstForm = false;
        for (const std::string& token : form) {
            std::string word = token;
            // Drops three characters in front and one behind: [--wait] has 8, so substr(3, 4)
            // gives wait and the word becomes [--wait SECONDS].
            if (token.starts_with("[--") && token.ends_with("]")) {
                word = "[" + Spelled(Declared(options, token.substr(3, token.size() - 4))) + "]";
            } else if (token.starts_with("--")) {
                word = Spelled(Declared(options, token.substr(2)));
            }
            if (line.size() + 1 + word.size() > kWidth) {
                text += line + "\n";
                line = std::string(indent - 1, ' ');
            }
            line += " " + word;
        }
        text += line + "\n";
    }
    return text;
}

std::string OptionLines(const std::vector<OptionGroup>& options) {
    std::size_t column = 0;
    for (const OptionGroup& group : options) {
        for (const Option& option : group.options) {
            column = std::max(column, Spelled(option).size());
        }
    }
    column += 5; // two spaces in front, three between
    std::string text;
    for (const OptionGroup& group : options) {
        // Added as it is, so a heading that is not empty has to bring its own line break.
        text += group.heading;
        for (const Option& option : group.options) {
            std::string line = "  " + Spelled(option);
            // The count cannot go below zero: the column is the longest option plus 5, this line
            // its own option plus 2, which leaves at least 3. With --output OUT.rdf (16) as the
            // longest, the column is 21 and --force gets 12 spaces.
            line += std::string(column - line.size(), ' ');
            for (const char c : option.help) {
                line += c;
                if (c == '\n') {
                    line += std::string(column, ' ');
                }
            }
            text += line + "\n";
        }
    }
    return text;
}

std::string ValueRulesText(const std::vector<OptionGroup>& options) {
    const std::string end =
        "Two dashes alone end the options: every argument after them is an operand.\n";
    // A command with switches only gets just the rule about the two dashes, as it has no values to
    // explain.
    if (!HasValueOptions(options)) {
        return end;
    }
    return "An option's value is the next argument, or follows '=' in the same argument. It is\n"
           "taken as written even when it begins with two dashes, so a text may look like an\n"
           "option; a number or a word from a list that is none of them is refused. A file name\n"
           "that begins with a dash is refused as a mistyped option (write ./NAME for such a\n"
           "file). " +
           end;
}

} // namespace zelmora::cli
