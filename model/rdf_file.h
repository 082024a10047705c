#pragma once
// Reading and writing radio data files (".rdf"): the 7624-byte document written whole.
// Failures are reported through the sink with the path shown as UTF-8 text.

#include "model/file_io.h"
#include "model/message_sink.h"
#include "model/radio_document.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace zelmora {

// The line after the path of "Cannot open file:" for a pipe or a device, which the loaders refuse
// before reading: a writer that stays silent would hold them for ever.
inline constexpr std::string_view kNotARegularFile =
    "It is not a regular file (a pipe or a device).";

// Bytes already in memory.
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
    std::size_t read(std::uint8_t* buffer, std::size_t count) override;

private:
    std::span<const std::uint8_t> rest_;
};

// Loads a file of this radio, checking in order: it opens ("Cannot open file:\n%s"), it has a
// header of 180 bytes with the magic ("Not a radio data file:\n%s"), the model code ("Radio data
// file for for different radio:\n%s" with the file's radio-type name), the file length field
// ("Radio data file has invalid header"), and the whole record ("Radio data file has invalid
// format"). Bytes after the first 7624 are ignored. `destination` changes only on success.
bool LoadRadioDataFile(MessageSink& sink, RadioDocument& destination,
                       const std::filesystem::path& path);

// The checks of LoadRadioDataFile after the file has opened, on bytes from `source`;
// `shownName` stands for the path in the messages.
bool ReadRadioDataFile(MessageSink& sink, RadioDocument& destination, ByteSource& source,
                       std::string_view shownName);

// Saves the 7624 bytes through SaveFileReplacing, so a failure leaves any old file whole.
// "Cannot create file:\n%s" when the target is refused or no file can be created beside it,
// "Error writing file:\n%s" when writing, flushing or the rename fails, followed by a line with
// the system's words for the cause.
bool WriteRadioDataFile(MessageSink& sink, const RadioDocument& document,
                        const std::filesystem::path& path);

} // namespace zelmora
