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
