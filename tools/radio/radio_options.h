#pragma once
// The stand-in's command line: `zelmora-radio send FILE.rdf` or `zelmora-radio receive OUT.rdf`
// with options that pace the line or give it the faults a real line has.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zelmora::radio {

enum class RadioMode { Send, Receive };

struct RadioOptions {
    RadioMode mode = RadioMode::Send;
    std::filesystem::path file;
    bool fast = false;                        // no pacing
    std::optional<std::size_t> stopAfter;     // go silent after this many bytes
    std::optional<std::size_t> hangupAfter;   // close the line after this many bytes
    bool badChecksum = false;                 // send: a wrong checksum byte
    bool noEcho = false;                      // receive: echo nothing
    std::optional<std::size_t> echoStopAfter; // receive: stop echoing after this many bytes
    // After the program opened the device: programs empty their receive queue once the port is
    // open, which would swallow the first bytes of a radio that starts at once.
    std::chrono::milliseconds delay{250};
    bool waitEnter = false; // start when Enter is pressed
    // Limit for the whole run; none with --timeout 0.
    std::optional<std::chrono::seconds> timeout = std::chrono::seconds(60);
    // How long to keep the line open after the last byte; none: until the program closes it.
    std::optional<std::chrono::milliseconds> linger;
};

struct HelpRequested {};
struct UsageError {
    std::string message;
};

using ParsedCommandLine = std::variant<RadioOptions, HelpRequested, UsageError>;

// `arguments` without the program name.
ParsedCommandLine ParseRadioCommandLine(std::span<const std::string_view> arguments);

std::string RadioUsageText();

} // namespace zelmora::radio
