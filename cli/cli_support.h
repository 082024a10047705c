#pragma once
// What the file commands of zelmora-cli share: messages on standard error, loading a file.

#include "model/message_sink.h"
#include "model/radio_document.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace zelmora::cli {

// Shows each model message on the stream, as the program shows it in a box.
class StreamMessageSink final : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& stream) : stream_(stream) {}
    void showError(std::string_view message) override;

private:
    std::ostream& stream_;
};

// A command-line argument as a path (UTF-8 on every platform).
std::filesystem::path PathFromArgument(const std::string& argument);

// True (after saying so on io.err) when `path` exists and may not be replaced.
bool RefusesToReplace(const std::filesystem::path& path, const std::string& argument, bool force,
                      std::ostream& err);

// The file name without its directory, as the program shows it in the title.
std::string FileNameOf(const std::filesystem::path& path);

// UTF-8 text from a file made safe for a terminal: every control character (C0, DEL, C1) becomes
// "?", so a comment or a radio name cannot move the cursor, retitle the window or break a line.
// With `keepLineBreaks`, "\n" stays (for the program's own multi-line messages).
std::string PrintableText(std::string_view utf8, bool keepLineBreaks = false);

} // namespace zelmora::cli
