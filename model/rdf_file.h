#pragma once
// Reading and writing radio data files (".rdf"): the 7624-byte document written whole.
// Failures are reported through the sink with the path shown as UTF-8 text.

#include "model/message_sink.h"
#include "model/radio_document.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace zelmora {

// Where the loader's bytes come from: an open file, memory, or a test's own source.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `count` bytes into `buffer`; fewer only at the end of the data or when reading
    // failed.
    virtual std::size_t read(std::uint8_t* buffer, std::size_t count) = 0;
};

// Bytes already in memory.
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
    std::size_t read(std::uint8_t* buffer, std::size_t count) override;

private:
    std::span<const std::uint8_t> rest_;
};

// The file at `path`, opened for reading as the loaders open it (a named pipe without a writer
// reads as empty instead of waiting); null when it cannot be opened or is a folder.
std::unique_ptr<ByteSource> OpenInputFile(const std::filesystem::path& path);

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

// Writes the 7624 bytes to a temporary file beside the target, flushes it to the disk and
// renames it over the target, so a failure leaves any old file whole. "Cannot create file:\n%s"
// when the file cannot be created, "Error writing file:\n%s" when writing, flushing or the
// rename fails; the temporary file is removed on failure. A symbolic link is followed and the
// file it names is replaced; a target that is not a regular file, or that the user may not
// write, is refused with "Cannot create file:\n%s".
bool WriteRadioDataFile(MessageSink& sink, const RadioDocument& document,
                        const std::filesystem::path& path);

} // namespace zelmora
