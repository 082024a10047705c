#pragma once
// A radio data file read as the source of a merge: any radio model, any file length below
// 65536. The layout of its per-channel arrays comes from its own header, so the file is outside
// input: loading refuses a header whose arrays do not lie inside the loaded bytes, and every
// entry is read through a bounds-checked view.

#include "model/message_sink.h"
#include "model/rdf_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

inline constexpr std::size_t kMergeSourceSizeLimit = 65536;

struct MergeSummary {
    std::uint8_t flags = 0; // the bits of the summary's flags byte (sum::k...)
    std::int32_t rxFrequency = 0;
    std::int32_t txFrequency = 0;
    int tone = 0; // tenths of a hertz
};

class MergeSource {
public:
    MergeSource() = default;
    explicit MergeSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    int channelCount() const;
    // Model "3000", format 1, length 7624, image at 1020: channel records are copied whole.
    bool isSameModel() const;
    // Windows-1252 bytes up to the first zero, at most 40.
    std::string radioTypeName() const;

    // Entry n, 1 to channelCount(); none outside.
    std::optional<MergeSummary> summary(int n) const;
    std::span<const std::uint8_t> nameEntry(int n) const;    // nameSize bytes
    std::span<const std::uint8_t> commentEntry(int n) const; // commentSize bytes
    // The 24-byte record of channel n in a same-model source's image; empty otherwise.
    std::span<const std::uint8_t> record(int n) const;

    // Whether every array the header names lies inside the loaded bytes, with entries that
    // hold what is read of them.
    bool hasValidLayout() const;

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    std::span<const std::uint8_t> entry(std::size_t offsetField, std::size_t sizeField,
                                        int n) const;
    std::vector<std::uint8_t> bytes_;
};

// Opens and reads a merge source: "Cannot open file:\n%s", "Not a radio data file:\n%s" (short
// header, wrong magic, file length of 65536 or more), "Radio data file has invalid format"
// (shorter than its file length, or arrays that do not fit the file). Caption "Zelmora", stop
// icon. `destination` changes only on success.
bool LoadMergeSource(MessageSink& sink, MergeSource& destination,
                     const std::filesystem::path& path);
bool ReadMergeSource(MessageSink& sink, MergeSource& destination, ByteSource& source,
                     std::string_view shownName);

} // namespace zelmora
