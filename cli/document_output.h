#pragma once
// What the commands that change a document share: the input is loaded with every check of the
// file loader, and the changed document is written as Save would write it (summaries rebuilt),
// to --output OUT (refused when OUT exists, unless --force) or over the input by the safe save.

#include "cli/command.h"
#include "cli/options.h"
#include "model/radio_document.h"

#include <memory>
#include <optional>
#include <string>

namespace zelmora::platform {
class FileLock;
}

namespace zelmora::cli {

struct DocumentOutput {
    std::string input;                 // as written on the command line
    std::optional<std::string> output; // --output
    bool force = false;                // --force
    // Held from LockInputForChange until the command ends.
    std::shared_ptr<platform::FileLock> lock;
};

// `input` with the --output and --force of `arguments`.
DocumentOutput DocumentOutputOf(const Arguments& arguments, std::string input);

// How long a command waits for another one changing the same file.
inline constexpr int kLockWaitSeconds = 5;

// For a command that replaces its input (no --output): takes the input's lock for the whole
// read-change-write, waiting up to kLockWaitSeconds; false after saying that another program
// is changing the file. Call it before LoadInput.
bool LockInputForChange(DocumentOutput& target, CommandIo& io);

// Loads `target.input`; false after the loader's message on io.err.
bool LoadInput(const DocumentOutput& target, RadioDocument& document, CommandIo& io);

// The same for one of two files on the line: a message that does not name the file is followed
// by the line "(in FILE)".
bool LoadInputOfTwo(const std::string& input, RadioDocument& document, CommandIo& io);

// Checked before the change is made, so that a refused OUT costs the user nothing.
bool OutputIsWritable(const DocumentOutput& target, CommandIo& io);

// Rebuilds the summaries and writes; kExitSuccess, or kExitFailure after the message.
int WriteDocument(const DocumentOutput& target, RadioDocument& document, CommandIo& io);

} // namespace zelmora::cli
