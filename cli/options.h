#pragma once
// The options of the zelmora-cli commands, each declared once: its name, what its value is, and
// its line in the command's --help. The same declarations read the command line and write the
// usage text, so the two cannot drift apart.
//
// Reading the line: "--name VALUE" and "--name=VALUE" give an option its value; the argument
// after an option that takes a value is that value whatever it looks like ("--comment --help"
// sets the comment to "--help"). "--" ends the options: every later argument is an operand.
// "-" alone is an operand (standard input or output where a command says so). "--help" or "-h"
// where an option may stand asks for the usage.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelmora::cli {

enum class OptionValue {
    None,     // a switch
    Text,     // any text, also one that begins with "-"
    FileName, // a file: an empty name is refused, and so is one that begins with "-" (as a
              // mistyped option, which would otherwise quietly become a file of that name)
    FileOrStandardOutput, // the same, except that "-" names standard output
};

struct Option {
    std::string name; // without the leading "--"
    OptionValue value = OptionValue::None;
    std::string valueName; // in the usage: "FILE", "N"; empty for a switch
    std::string help;      // its line in --help; a line break continues under the first line
    // For a FileName: the usage problem of "-"; empty for "--NAME takes a file name, not '-'".
    std::string dashProblem = {};
};

// The usage problem of '-' where a radio data file is to be written (new FILE, --output, read).
inline constexpr const char* kNoStandardOutputRdf =
    "a radio data file is not written to standard output ('-'): name a file";

// The options several commands share, declared here once (functions: the commands' own tables
// are built while the program starts, in no fixed order between files).
const Option& PortOption();          // --port DEVICE
const Option& TraceOption();         // --trace FILE
const Option& ForceOption();         // --force
const Option& NoBackupOption();      // --no-backup
const Option& OutputOption();        // --output OUT.rdf, for commands that change a file
const Option& ListingOutputOption(); // --output FILE, for commands that print a listing
const Option& AllowAnyFrequencyOption();
// True with --allow-any-frequency, else when the profile's AllowAnyFrequency setting is on.
class Arguments;
bool AllowsAnyFrequency(const Arguments& arguments);

// Options under a heading of their own in --help ("Fields ...:"); an empty heading continues
// the list before it.
struct OptionGroup {
    std::string heading;
    std::vector<Option> options;
};

// The arguments of one command, read against its options.
class Arguments {
public:
    const std::vector<std::string>& operands() const { return operands_; }
    // Every option given, in the order written (a switch with an empty value).
    const std::vector<std::pair<std::string, std::string>>& given() const { return given_; }
    bool has(std::string_view name) const;
    // The value given last.
    std::optional<std::string> value(std::string_view name) const;

private:
    friend struct ArgumentReader;
    std::vector<std::string> operands_;
    std::vector<std::pair<std::string, std::string>> given_;
};

struct ParsedArguments {
    bool help = false;   // --help or -h stood where an option may; it wins over any problem
    std::string problem; // the usage error; empty when the line was read
    Arguments arguments;
};

ParsedArguments ParseArguments(const std::vector<OptionGroup>& options,
                               const std::vector<std::string>& args);

// A synopsis form: operands as written ("FILE.rdf"), options by name ("--port" for a required
// one, "[--wait]" for one that may be left out, rendered with their value names), anything else
// as written ("[field options]"). Lines longer than 90 columns go on under the first operand.
std::string UsageLines(std::string_view command, const std::vector<std::vector<std::string>>& forms,
                       const std::vector<OptionGroup>& options);
// The option list of --help: "  --name VALUE   help", the help texts in one column.
std::string OptionLines(const std::vector<OptionGroup>& options);
// How values are read, for a command that has options taking values.
std::string ValueRulesText(const std::vector<OptionGroup>& options);

} // namespace zelmora::cli
