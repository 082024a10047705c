/*
 * Turns the argument words into a RadioOptions value, a request for help or a usage error. One
 * pass from left to right stores options as it meets them and sets plain words aside; the mode,
 * the file name and the fit between options and mode are judged only after it, so options may
 * stand before or after the mode word. The first problem met ends the parse, and --help counts
 * only if nothing before it was wrong. An option is known by its name in several places
 * (TakesValue or IsFlag, StoreNumber or StoreFlag, the mode lists, the usage text), which have to
 * agree.
 */
#include "tools/radio/radio_options.h"

#include "model/leading_number.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zelmora::standin {
namespace {

// Larger values would overflow the clock arithmetic and mean nothing for a test line anyway.
constexpr std::uint64_t kLargestNumber = 1'000'000'000;

// Holds one of two states: a value with an empty error, or no value with the message for the user.
// Callers test `value`, not `error`.
struct NumberOrError {
    std::optional<std::uint64_t> value;
    std::string error;
};

// `option` serves only for the messages; WholeNumber decides what counts as a number.
NumberOrError ParseNumber(std::string_view option, std::string_view text) {
    const auto value = WholeNumber(text);
    if (!value) {
        return {std::nullopt, "option '" + std::string(option) + "' needs a whole number, not '" +
                                  std::string(text) + "'"};
    }
    // The limit itself is accepted: 1000000000 passes, 1000000001 does not. The test runs on the
    // 64-bit value, before StoreNumber narrows it to std::size_t, so the narrowing loses nothing
    // even where that type has 32 bits.
    if (*value > kLargestNumber) {
        return {std::nullopt, "the value of '" + std::string(option) + "' is too large"};
    }
    return {value, {}};
}

// Each name here needs a branch in StoreNumber: without one the option would be accepted, its
// number checked and then dropped without a word.
bool TakesValue(std::string_view option) {
    return option == "--stop-after" || option == "--hangup-after" ||
           option == "--echo-stop-after" || option == "--delay" || option == "--timeout" ||
           option == "--linger" || option == "--latency" || option == "--echo-corrupt" ||
           option == "--corrupt-pair" || option == "--flip-bits" || option == "--seed" ||
           option == "--repeat";
}

// The counterpart of TakesValue, paired with StoreFlag in the same way. The parser asks this one
// first, so a name must stand in only one of the two.
bool IsFlag(std::string_view option) {
    return option == "--fast" || option == "--bad-checksum" || option == "--no-echo" ||
           option == "--wait-enter";
}

// Expects a number that ParseNumber has passed. An option given twice overwrites its earlier
// value, so the last one counts. Zero is not the same as absent: `--delay 0` stores a delay of 0
// ms, which makes a sending radio start at once instead of after 250 ms.
void StoreNumber(RadioOptions& options, std::string_view option, std::uint64_t value) {
    const auto count = static_cast<std::size_t>(value);
    if (option == "--stop-after") {
        // A count of 0 is kept as a real value: the radio goes silent before its first byte.
        options.stopAfter = count;
    } else if (option == "--hangup-after") {
        options.hangupAfter = count;
    } else if (option == "--echo-stop-after") {
        options.echoStopAfter = count;
    } else if (option == "--delay") {
        options.delay = std::chrono::milliseconds(value);
    } else if (option == "--timeout") {
        // Zero becomes "no value", which RunDeadline takes as a run without a time limit. A stored
        // 0 s would end the run at once.
        options.timeout = value == 0 ? std::nullopt : std::optional(std::chrono::seconds(value));
    } else if (option == "--linger") {
        options.linger = std::chrono::milliseconds(value);
    } else if (option == "--latency") {
        options.latency =
            value == 0 ? std::nullopt : std::optional(std::chrono::milliseconds(value));
    } else if (option == "--echo-corrupt") {
        options.echoCorrupt = count;
    } else if (option == "--corrupt-pair") {
        options.damage.corruptPairs = count;
    } else if (option == "--flip-bits") {
        options.damage.flippedBits = count;
    } else if (option == "--seed") {
        options.damage.seed = value;
    } else if (option == "--repeat") {
        // Zero repetitions count as one.
        options.repeat = std::max<std::size_t>(count, 1);
    }
}

// Flags can only be switched on, so repeating one changes nothing.
void StoreFlag(RadioOptions& options, std::string_view option) {
    if (option == "--fast") {
        options.fast = true;
    } else if (option == "--bad-checksum") {
        options.badChecksum = true;
    } else if (option == "--no-echo") {
        options.noEcho = true;
    } else if (option == "--wait-enter") {
        options.waitEnter = true;
    }
}

} // namespace

// The word lists hold views into `arguments`, so the texts behind them must live until the return.
// The result copies what it needs into its own strings and path.
ParsedCommandLine ParseRadioCommandLine(std::span<const std::string_view> arguments) {
    RadioOptions options;
    std::vector<std::string_view> words;
    std::vector<std::string_view> sendOnly;
    std::vector<std::string_view> receiveOnly;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The test for an empty argument has to precede the look at argument[0]. Empty arguments
        // and a lone "-" count as plain words, as does everything after "--", which lets a file
        // name begin with a dash: `send -- -x.rdf`.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the bare spelling matches; `--help=1` goes on and ends as an unknown option.
        if (argument == "--help" || argument == "-h") {
            return HelpRequested{};
        }
        std::string_view option = argument;
        std::optional<std::string_view> value;
        // Splits at the first equals sign: `--delay=250` gives option `--delay` and value `250`.
        // `--delay=` gives an empty value that is nevertheless present, so the next argument is
        // not taken in its place.
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (IsFlag(option)) {
            if (value) {
                return UsageError{"option '" + std::string(option) + "' takes no value"};
            }
            StoreFlag(options, option);
        } else if (TakesValue(option)) {
            if (!value) {
                if (i + 1 == arguments.size()) {
                    return UsageError{"option '" + std::string(option) + "' needs a value"};
                }
                // Moves the loop past the value so that it is not parsed again as a word. The next
                // argument is taken whatever it looks like: in `--delay --fast`, `--fast` is read
                // as the number.
                value = arguments[++i];
            }
            const NumberOrError number = ParseNumber(option, *value);
            if (!number.value) {
                return UsageError{number.error};
            }
            StoreNumber(options, option, *number.value);
        } else {
            // Quotes the whole argument, including any "=value" part.
            return UsageError{"unknown option '" + std::string(argument) + "'"};
        }
        // The mode word may still be to come, so the option is only noted here and checked at the
        // end. Options in neither list apply to both modes.
        if (option == "--bad-checksum" || option == "--corrupt-pair" || option == "--flip-bits" ||
            option == "--seed" || option == "--repeat") {
            sendOnly.push_back(option);
        } else if (option == "--no-echo" || option == "--echo-stop-after" ||
                   option == "--echo-corrupt") {
            receiveOnly.push_back(option);
        }
    }

    if (words.empty()) {
        return UsageError{"say what the radio does: send FILE.rdf or receive OUT.rdf"};
    }
    // Modes match exactly, in lower case.
    if (words[0] == "send") {
        options.mode = RadioMode::Send;
    } else if (words[0] == "receive") {
        options.mode = RadioMode::Receive;
    } else {
        return UsageError{"unknown mode '" + std::string(words[0]) + "': use send or receive"};
    }
    // The size test guards words[1]. An empty file name, as from an unset shell variable in
    // quotes, is reported like a missing one.
    if (words.size() < 2 || words[1].empty()) {
        return UsageError{"missing file name after '" + std::string(words[0]) + "'"};
    }
    if (words.size() > 2) {
        return UsageError{"unexpected argument '" + std::string(words[2]) + "'"};
    }
    options.file = std::filesystem::path(std::string(words[1]));
    // Names only the first misplaced option, in command-line order: `receive out.rdf --seed 3
    // --repeat 2` complains about `--seed`.
    if (options.mode == RadioMode::Receive && !sendOnly.empty()) {
        return UsageError{"option '" + std::string(sendOnly[0]) + "' applies only to send"};
    }
    if (options.mode == RadioMode::Send && !receiveOnly.empty()) {
        return UsageError{"option '" + std::string(receiveOnly[0]) + "' applies only to receive"};
    }
    return options;
}

// Defaults and exit codes are typed into this text by hand. A change to kDefaultSendDelay, to the
// 60 s in RadioOptions or to an exit code has to be repeated here.
std::string RadioUsageText() {
    return R"(Usage: zelmora-radio send FILE.rdf [OPTIONS]
       zelmora-radio receive OUT.rdf [OPTIONS]

Plays the radio at the other end of the clone cable on a pseudo-terminal, so that Zelmora can
read and write without a radio. The first line printed is the device to give Zelmora as its
serial port, e.g. /dev/pts/3.

  send FILE.rdf     the radio's sending mode: sends the image of FILE.rdf and its checksum
                    byte (use it with "Get data from...")
  receive OUT.rdf   the radio's receiving mode: echoes every byte as the cable does, takes the
                    image and its checksum byte, and saves a good image as OUT.rdf (use it
                    with "Send data to...")

The radio starts when the program has opened the device and the --delay has passed, or, with
--wait-enter, when Enter is pressed as well. The desktop program opens its port when it starts,
so for "Get data" run send with --wait-enter and press Enter once the read dialog is shown (as
one presses the radio's key); receive needs nothing: it listens from the moment the port opens.

Options:
  --fast                 no pacing (otherwise 11 bit times per byte: 9600 baud, 8 data bits,
                         2 stop bits, about 1.15 ms per byte, for sending and for the echo)
  --delay MS             wait MS milliseconds more after the device was opened (default: 250
                         for send, 0 for receive); a receiving radio ignores what arrives
                         meanwhile
  --wait-enter           start only when Enter is pressed on standard input
  --timeout SECONDS      give up after SECONDS in all (default 60; 0: never)
  --linger MS            after the last byte keep the line open at most MS milliseconds for
                         the program to read it (default: until the program closes the device)
  --latency MS           play a USB serial adapter's latency timer: what the radio sends, and
                         its echo, is held back and goes on in bursts every MS milliseconds
                         (16 on common adapters; default 0: at once)
  --stop-after N         stop sending (send) or listening and echoing (receive) after N bytes
                         and stay silent
  --hangup-after N       close the line after N bytes
  --bad-checksum         send: send a wrong checksum byte
  --no-echo              receive: echo nothing
  --echo-stop-after N    receive: stop echoing after N bytes (the image is still taken)
  --echo-corrupt N       receive: echo byte N (counted from 0) with its bits inverted, as a
                         noisy line would (the byte taken into the image is the one sent)
  --corrupt-pair N       send: damage N pairs of image bytes on the way, one byte raised and
                         another lowered by the same amount, so the checksum byte still matches
  --flip-bits N          send: invert N bits of the stream (image and checksum byte) on the way
  --seed S               send: where the damage falls and how large it is (default 1); the
                         same seed damages the same bytes, each repetition by its own seed
  --repeat N             send: send the image N times, waiting the --delay before each
                         repetition, as a user who starts the sending mode again
  --help                 show this text

Exit codes: 0 done (receive: a good image was saved), 1 checksum error, 2 wrong command line,
3 timed out, 4 line closed before the transfer was over, 5 file error, 6 system error.
)";
}

} // namespace zelmora::standin
