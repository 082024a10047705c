/*
 * Reads a radio data file into memory and hands out views of its channels. LoadMergeSource opens
 * the path and passes the stream to ReadMergeSource, which checks the fixed header, reads the rest
 * and accepts the result only after hasValidLayout. From then on summaries, names and comments are
 * found through entry(), using offsets and sizes from the file's own header, while record() uses
 * the fixed image position and needs a source of this model. The returned spans point into bytes_,
 * so they must not outlive the source or a new assignment to it.
 */
#include "model/merge_source.h"

#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/path_text.h"
#include "model/rdf_file.h"
#include "model/rdf_header.h"

#include <algorithm>

namespace zelmora {
namespace {

constexpr std::size_t kHeaderSize = doc::kHeaderSize;
// What the merge reads of a summary: flags, receive and transmit frequency, tone.
constexpr std::size_t kSummaryRead = 12;

MessageAnswer Fail(MessageSink& sink, std::string text) {
    return sink.show(Message{std::move(text), std::string(kZelmoraCaption), MessageIcon::Stop,
                             MessageButtons::Ok, -1});
}

// Assembled as unsigned, so the top byte can reach bit 31 without a signed shift; FF FF FF FF
// comes out as -1. There is no bounds check here: the caller must have made sure that four bytes
// follow `offset`.
std::int32_t S32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const std::uint32_t v = static_cast<std::uint32_t>(bytes[offset]) |
                            static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(v);
}

} // namespace

// Past the end the answer is 0, not an error. A default-constructed source therefore has a channel
// count of 0, and every entry lookup on it comes back empty.
std::uint16_t MergeSource::u16(std::size_t offset) const {
    if (offset + 2 > bytes_.size()) {
        return 0;
    }
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::uint32_t MergeSource::u32(std::size_t offset) const {
    return static_cast<std::uint32_t>(u16(offset)) | static_cast<std::uint32_t>(u16(offset + 2))
                                                         << 16;
}

int MergeSource::channelCount() const {
    return u16(hdr::kChannelCount);
}

bool MergeSource::isSameModel() const {
    // The size test has to come first, because std::equal checks no bounds and would read past the
    // end of an empty or short buffer.
    return bytes_.size() >= kHeaderSize &&
           std::equal(hdr::kModelCodeValue.begin(), hdr::kModelCodeValue.end(),
                      bytes_.begin() + hdr::kModelCode) &&
           u32(hdr::kVersion) == hdr::kVersionValue && u32(hdr::kFileLength) == kDocumentSize &&
           u32(hdr::kImageOffset) == doc::kImage;
}

std::string MergeSource::radioTypeName() const {
    std::string name;
    for (std::size_t i = 0; i < hdr::kRadioTypeNameSize && hdr::kRadioTypeName + i < bytes_.size();
         ++i) {
        const auto c = bytes_[hdr::kRadioTypeName + i];
        if (c == 0) {
            break;
        }
        name += static_cast<char>(c);
    }
    return name;
}

std::span<const std::uint8_t> MergeSource::entry(std::size_t offsetField, std::size_t sizeField,
                                                 int n) const {
    if (n < 1 || n > channelCount()) {
        return {};
    }
    // Only the low 16 bits of an array's offset count: the file is shorter than 65536 bytes.
    const std::size_t size = u16(sizeField);
    // With an array at 180 and entries of 12 bytes, entry 3 starts at 180 + 2 * 12 = 204 and ends
    // before 216. Offset, size and count are all 16-bit values, so start + size stays below 2^32
    // and cannot wrap even where size_t has 32 bits.
    const std::size_t start = u16(offsetField) + static_cast<std::size_t>(n - 1) * size;
    if (size == 0 || start + size > bytes_.size()) {
        return {};
    }
    return std::span<const std::uint8_t>(bytes_).subspan(start, size);
}

std::optional<MergeSummary> MergeSource::summary(int n) const {
    const auto bytes = entry(hdr::kSummaryOffset, hdr::kSummarySize, n);
    // Longer entries are accepted and their extra bytes ignored. Shorter ones, including the empty
    // span for a bad n, must stop here because the reads below are unchecked.
    if (bytes.size() < kSummaryRead) {
        return std::nullopt;
    }
    MergeSummary s;
    s.flags = bytes[sum::kFlags];
    s.rxFrequency = S32(bytes, sum::kRxFrequency);
    s.txFrequency = S32(bytes, sum::kTxFrequency);
    // Low byte first: E8 03 gives 1000, which is 100.0 Hz.
    s.tone = bytes[sum::kTone] | bytes[sum::kTone + 1] << 8;
    return s;
}

std::span<const std::uint8_t> MergeSource::nameEntry(int n) const {
    return entry(hdr::kNameOffset, hdr::kNameSize, n);
}

std::span<const std::uint8_t> MergeSource::commentEntry(int n) const {
    return entry(hdr::kCommentOffset, hdr::kCommentSize, n);
}

std::span<const std::uint8_t> MergeSource::record(int n) const {
    const auto offset = ChannelRecordOffset(n);
    // The same-model test also establishes that the image starts at doc::kImage, which the address
    // below relies on. The offset must be tested before it is dereferenced.
    if (!isSameModel() || !offset || n < 1 || n > channelCount()) {
        return {};
    }
    const std::size_t start = doc::kImage + *offset;
    if (start + kChannelRecordSize > bytes_.size()) {
        return {};
    }
    return std::span<const std::uint8_t>(bytes_).subspan(start, kChannelRecordSize);
}

bool MergeSource::hasValidLayout() const {
    if (bytes_.size() < kHeaderSize) {
        return false;
    }
    const int count = channelCount();
    // Without channels no entry can be asked for, so the array offsets and sizes do not matter.
    if (count == 0) {
        return true;
    }
    const bool summariesFit = u16(hdr::kSummarySize) >= kSummaryRead;
    // Testing the last entry covers the whole array, since the earlier ones have the same size and
    // lie before it. For 70 names of 6 bytes at 4964, the last occupies 5378 to 5383, so the file
    // must have at least 5384 bytes.
    return summariesFit && summary(count).has_value() && !nameEntry(count).empty() &&
           !commentEntry(count).empty();
}

bool ReadMergeSource(MessageSink& sink, MergeSource& destination, ByteSource& source,
                     std::string_view shownName) {
    std::vector<std::uint8_t> bytes(kHeaderSize);
    const bool header = source.read(bytes.data(), kHeaderSize) == kHeaderSize;
    const std::uint32_t length =
        header ? static_cast<std::uint32_t>(bytes[12] | bytes[13] << 8 | bytes[14] << 16 |
                                            static_cast<std::uint32_t>(bytes[15]) << 24)
               : 0;
    // A short read leaves `length` at 0 and is reported like a wrong magic. Refusing lengths of
    // 65536 and more here also bounds the resize below.
    if (!header || bytes[2] != 0x46 || bytes[3] != 0x00 || bytes[0] != 0x52 || bytes[1] != 0x44 ||
        (length >> 16) != 0) {
        Fail(sink, "Not a radio data file:\n" + std::string(shownName));
        return false;
    }
    // A length below the header's own size cannot hold the header that was just read.
    if (length < kHeaderSize) {
        Fail(sink, "Radio data file has invalid format");
        return false;
    }
    bytes.resize(length);
    // Cannot wrap, since smaller lengths were refused above; a length of exactly 180 leaves a body
    // of 0 bytes. Anything the file holds beyond its stated length is not read.
    const std::size_t body = length - kHeaderSize;
    if (source.read(bytes.data() + kHeaderSize, body) < body) {
        Fail(sink, "Radio data file has invalid format");
        return false;
    }
    MergeSource loaded(std::move(bytes));
    if (!loaded.hasValidLayout()) {
        Fail(sink, "Radio data file has invalid format");
        return false;
    }
    // Reached only when every check has passed; until then the data lives in locals, so a failed
    // load keeps the previous source usable.
    destination = std::move(loaded);
    return true;
}

bool LoadMergeSource(MessageSink& sink, MergeSource& destination,
                     const std::filesystem::path& path) {
    // Tested before the open, so such a path is refused without being opened and its message
    // carries the extra reason line.
    if (IsSpecialFile(path)) {
        Fail(sink, "Cannot open file:\n" + PathToUtf8(path) + "\n" + std::string(kNotARegularFile));
        return false;
    }
    const auto in = OpenInputFile(path);
    if (!in) {
        Fail(sink, "Cannot open file:\n" + PathToUtf8(path));
        return false;
    }
    return ReadMergeSource(sink, destination, *in, PathToUtf8(path));
}

} // namespace zelmora
