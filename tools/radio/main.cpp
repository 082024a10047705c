// zelmora-radio: the radio stand-in. See RadioUsageText() for what it does.

#include "model/message_sink.h"
#include "model/new_document.h"
#include "model/radio_document.h"
#include "model/rdf_file.h"
#include "tools/radio/clone_stream.h"
#include "tools/radio/exit_code.h"
#include "tools/radio/latency_timer_line.h"
#include "tools/radio/line_damage.h"
#include "tools/radio/radio_line.h"
#include "tools/radio/radio_options.h"
#include "tools/radio/radio_session.h"
#include "tools/radio/receive_mode.h"
#include "tools/radio/send_mode.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace zelmora;
using namespace zelmora::standin;

// Fails early, before the transfer, when OUT.rdf could not be written at its end.
bool CheckSaveTarget(const std::filesystem::path& target, MessageSink& sink) {
    std::error_code error;
    // A bare file name has an empty parent path, which is_directory would reject, so the current
    // folder stands for it.
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // With the error argument a failed lookup gives false instead of throwing, and so ends here as
    // a missing folder.
    if (!std::filesystem::is_directory(folder, error)) {
        sink.showError("cannot save to " + target.string() + ": the folder " + folder.string() +
                       " does not exist");
        return false;
    }
    if (std::filesystem::is_directory(target, error)) {
        sink.showError("cannot save to " + target.string() + ": it is a folder");
        return false;
    }
    return true;
}

// Settles what depends on files before it opens the line, so an unreadable input or a bad target
// ends the run before a device path is printed. The return value becomes the process's exit code.
int Run(const RadioOptions& options) {
    StreamMessageSink sink(std::cerr, "zelmora-radio: ");
    std::vector<CloneStream> streams;
    if (options.mode == RadioMode::Send) {
        RadioDocument document;
        if (!LoadRadioDataFile(sink, document, options.file)) {
            return kExitFileError;
        }
        // Each sending crosses the line anew: damage of its own.
        for (std::size_t k = 0; k < options.repeat; ++k) {
            CloneStream& stream =
                streams.emplace_back(MakeCloneStream(document, options.badChecksum));
            LineDamage damage = options.damage;
            // With seed 1 and three sendings the seeds are 1, 2 and 3, so the run can be repeated
            // and its first sending is damaged like that of a run without repeats.
            damage.seed += k;
            for (const std::string& change : DamageStream(stream, damage)) {
                std::cerr << "zelmora-radio: the line damages " << change << "\n";
            }
        }
    } else if (!CheckSaveTarget(options.file, sink)) {
        return kExitFileError;
    }

    std::string error;
    std::unique_ptr<RadioLine> line = OpenRadioLine(error);
    if (!line) {
        sink.showError(error);
        return kExitSystemError;
    }
    if (options.latency) {
        line = std::make_unique<LatencyTimerLine>(std::move(line), *options.latency);
    }
    // std::endl flushes, so a script reading this through a pipe has the path before the transfer
    // starts.
    std::cout << line->devicePath() << std::endl;

    RadioSession session(*line, options, std::cerr);
    if (options.mode == RadioMode::Send) {
        return RunSendMode(session, streams);
    }
    const ImageSaver save = [&](ConstCloneImage image) {
        // The transfer brings only the image, so a new document supplies the rest. A failed write
        // returns false and skips the message.
        RadioDocument document;
        MakeNewDocument(document);
        std::copy(image.begin(), image.end(), document.image().begin());
        if (!WriteRadioDataFile(sink, document, options.file)) {
            return false;
        }
        session.say("received a good image; saved it as " + options.file.string());
        return true;
    };
    return RunReceiveMode(session, save);
}

} // namespace

int main(int argc, char** argv) {
    // Without this, a write to a closed pipe would end the process by signal instead of failing
    // with an error.
    IgnoreBrokenPipes();
    // Leaves out the program name; with argc 0 the min keeps the range empty rather than
    // backwards.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const ParsedCommandLine parsed = ParseRadioCommandLine(arguments);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << RadioUsageText();
        return kExitOk;
    }
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        std::cerr << "zelmora-radio: " << usage->message
                  << "\nTry 'zelmora-radio --help' for more information.\n";
        return kExitUsage;
    }
    // std::get throws on another alternative, so the two returns above must come first.
    return Run(std::get<RadioOptions>(parsed));
}
