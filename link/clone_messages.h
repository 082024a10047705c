#pragma once
// The texts the clone transfers show, exactly as the user sees them.

#include <string>
#include <string_view>

namespace zelmora::link {

inline constexpr std::string_view kCommunicationsErrorCaption = "Communications Error";

inline constexpr std::string_view kCannotAccessPort = "Cannot access communications port";
inline constexpr std::string_view kReceiveTimeout = "Receive Timeout";
inline constexpr std::string_view kChecksumError = "Checksum Error";
inline constexpr std::string_view kBadReceiveData = "Bad Receive Data";
inline constexpr std::string_view kSendDataError = "Send data error";
inline constexpr std::string_view kWriteDataError = "Write data error";

// What the program adds below a transfer error's text: what happened and what to do.
// "Send data error" before anything came back:
inline constexpr std::string_view kNoAnswerDetail =
    "The radio did not answer at all. Check the cable and the port (Radio > Com port setup), "
    "and that the radio is waiting in its clone receiving mode, then click OK to write again.";
// "Send data error" after the radio had echoed part of the image:
inline constexpr std::string_view kWriteStoppedDetail =
    "The radio stopped answering part way: it may now hold part of the new image. Write again "
    "before using it: start its clone receiving mode once more and click OK.";
// "Receive Timeout": the radio stopped sending part way.
inline constexpr std::string_view kReadStoppedDetail =
    "The radio stopped sending part way. Check the cable, choose Retry and start the radio's "
    "clone sending mode again.";
// "Checksum Error": the whole image came, damaged.
inline constexpr std::string_view kBadChecksumDetail =
    "The whole image arrived, but its checksum is wrong: noise on the line damaged it. Choose "
    "Retry and read the radio again.";

inline constexpr std::string_view kNoTemplateFile = "No template file specified.\n"
                                                    "Use Browse Template to select one\n"
                                                    "or Help for create instructions.\n";
inline constexpr std::string_view kOutOfMemory = "Out of memory";

// After a write whose echo differed from what was sent in `count` bytes.
inline std::string EchoMismatchWarning(int count) {
    return "The write completed, but " + std::to_string(count) + (count == 1 ? " byte" : " bytes") +
           " came back different from what was sent: the line may be noisy and the radio may "
           "not hold what was written. Use \"Verify radio\" to check it.";
}

} // namespace zelmora::link
