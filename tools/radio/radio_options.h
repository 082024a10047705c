#pragma once
// The stand-in's command line: `zelmora-radio send FILE.rdf` or `zelmora-radio receive OUT.rdf`
// with options that pace the line or give it the faults a real line has.

#include "tools/radio/line_damage.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zelmora::standin {

enum class RadioMode { Send, Receive };

// Programs empty their receive queue once the port is open, which would swallow the first bytes
// of a sending radio that starts at once. A receiving radio is ready at once: the program writes
// its first block as soon as the port is open.
inline constexpr std::chrono::milliseconds kDefaultSendDelay{250};

struct RadioOptions {
    RadioMode mode = RadioMode::Send;
    std::filesystem::path file;
    bool fast = false;                        // no pacing
    std::optional<std::size_t> stopAfter;     // go silent after this many bytes
    std::optional<std::size_t> hangupAfter;   // close the line after this many bytes
    bool badChecksum = false;                 // send: a wrong checksum byte
    bool noEcho = false;                      // receive: echo nothing
    std::optional<std::size_t> echoStopAfter; // receive: stop echoing after this many bytes
    std::optional<std::size_t> echoCorrupt;   // receive: echo this byte (0-based) inverted
    LineDamage damage;                        // send: what the line changes on the way
    std::size_t repeat = 1;                   // send: the image this many times, --delay apart
    // More waiting after the program opened the device; none given: kDefaultSendDelay for
    // send, nothing for receive (see RadioOptions::startDelay).
    std::optional<std::chrono::milliseconds> delay;
    bool waitEnter = false; // start when Enter is pressed
    // Limit for the whole run; none with --timeout 0.
    std::optional<std::chrono::seconds> timeout = std::chrono::seconds(60);
    // How long to keep the line open after the last byte; none: until the program closes it.
    std::optional<std::chrono::milliseconds> linger;
    // Hold what the radio writes as a USB adapter's latency timer does; none with --latency 0.
    std::optional<std::chrono::milliseconds> latency;

    std::chrono::milliseconds startDelay() const {
        return delay.value_or(mode == RadioMode::Send ? kDefaultSendDelay
                                                      : std::chrono::milliseconds(0));
    }
};

struct HelpRequested {};
struct UsageError {
    std::string message;
};

using ParsedCommandLine = std::variant<RadioOptions, HelpRequested, UsageError>;

// `arguments` without the program name.
ParsedCommandLine ParseRadioCommandLine(std::span<const std::string_view> arguments);

std::string RadioUsageText();

} // namespace zelmora::standin
