/*
 * Takes a document from its input file to the file that receives the change. A changing command
 * builds a DocumentOutput, locks and loads the input, checks the output, and finally writes. The
 * lock travels inside the DocumentOutput and lasts until its last owner is gone.
 */
#include "cli/document_output.h"

#include "cli/cli_support.h"
#include "model/channel_summary.h"
#include "model/message_sink.h"
#include "model/path_text.h"
#include "model/rdf_file.h"
#include "platform/file_lock.h"

#include <chrono>
#include <ostream>

namespace zelmora::cli {

DocumentOutput DocumentOutputOf(const Arguments& arguments, std::string input) {
    return {std::move(input), arguments.value(OutputOption().name),
            arguments.has(ForceOption().name), nullptr};
}

bool LockInputForChange(DocumentOutput& target, CommandIo& io) {
    if (target.output) {
        return true; // the input is only read
    }
    // Moved into the target only when the lock is obtained; otherwise it is dropped on return.
    auto lock = std::make_shared<platform::FileLock>();
    switch (lock->lock(PathFromUtf8(target.input), std::chrono::seconds(kLockWaitSeconds))) {
    case platform::FileLock::Outcome::Locked:
        target.lock = std::move(lock);
        return true;
    // Also lets the command go on, with target.lock left null. Only Busy stops it.
    case platform::FileLock::Outcome::NotLocked:
        return true;
    case platform::FileLock::Outcome::Busy:
        break;
    }
    io.err << "Another program is changing " << target.input << " (it has held the file for "
           << kLockWaitSeconds << " seconds): nothing was changed. Try again when it has "
           << "finished.\n";
    return false;
}

bool LoadInput(const DocumentOutput& target, RadioDocument& document, CommandIo& io) {
    StreamMessageSink sink(io.err);
    return LoadRadioDataFile(sink, document, PathFromUtf8(target.input));
}

bool LoadInputOfTwo(const std::string& input, RadioDocument& document, CommandIo& io) {
    return LoadNamingTheFile(input, io.err, [&](MessageSink& sink) {
        return LoadRadioDataFile(sink, document, PathFromUtf8(input));
    });
}

bool OutputIsWritable(const DocumentOutput& target, CommandIo& io) {
    // Without --output the input itself is replaced, so --force plays no part.
    return !target.output ||
           !RefusesToReplace(PathFromUtf8(*target.output), *target.output, target.force, io.err);
}

int WriteDocument(const DocumentOutput& target, RadioDocument& document, CommandIo& io) {
    // Changes the caller's document, which is why it is not const here. It comes before the write
    // so that the file gets summaries matching the edited channels.
    BuildChannelSummaries(document);
    StreamMessageSink sink(io.err);
    const std::string& name = target.output ? *target.output : target.input;
    return WriteRadioDataFile(sink, document, PathFromUtf8(name)) ? kExitSuccess : kExitFailure;
}

} // namespace zelmora::cli
