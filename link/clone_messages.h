#pragma once
// The texts the clone transfers show, exactly as the user sees them.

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

} // namespace zelmora::link
