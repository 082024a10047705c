/*
 * Loads and saves the fixed-size radio document as one block of bytes, turning each failure into
 * one message for the sink and a false result. Loading from a path opens the file and hands over
 * to the reader that also serves other byte sources, so both get the same checks. That reader
 * takes the header first and the body second, and gives the caller the document after the last
 * check. Saving passes the whole document to SaveFileReplacing and maps the returned status to a
 * message.
 */
#include "model/rdf_file.h"

#include "model/cp1252.h"
#include "model/path_text.h"
#include "model/rdf_header.h"
#include "model/text_util.h"

#include <algorithm>
#include <string>

namespace zelmora {
namespace {

constexpr std::size_t kHeaderRead = doc::kHeaderSize;
// The two reads together cover the document exactly: 180 + 7444 = 7624 bytes.
constexpr std::size_t kBodyRead = kDocumentSize - doc::kHeaderSize;

bool Fail(MessageSink& sink, std::string_view message) {
    sink.showError(message);
    return false;
}

bool FailWithPath(MessageSink& sink, std::string_view message, const std::filesystem::path& path) {
    std::string text(message);
    text += PathToUtf8(path);
    return Fail(sink, text);
}

// Whether the header holds exactly these bytes at this offset.
bool HeaderHolds(const RadioDocument& document, std::size_t offset, std::string_view value) {
    return std::equal(value.begin(), value.end(), document.data() + offset,
                      [](char expected, std::uint8_t held) {
                          // Plain char may be signed, so without the cast an expected byte of 0x80
                          // or more would be negative and differ from the same byte held in the
                          // document.
                          return static_cast<std::uint8_t>(expected) == held;
                      });
}

} // namespace

// Gives fewer bytes than asked for near the end and 0 once all are used up. The source views the
// caller's bytes without copying them, so they must outlive it.
std::size_t MemoryByteSource::read(std::uint8_t* buffer, std::size_t count) {
    const std::size_t n = std::min(count, rest_.size());
    std::copy_n(rest_.begin(), n, buffer);
    rest_ = rest_.subspan(n);
    return n;
}

bool ReadRadioDataFile(MessageSink& sink, RadioDocument& destination, ByteSource& source,
                       std::string_view shownName) {
    // Everything is read into this local document, so a failed check leaves the destination
    // untouched.
    RadioDocument loaded;
    std::uint8_t* bytes = loaded.data();
    // A short header is rejected before the magic is compared. A file of 100 bytes therefore gets
    // this message even if it starts with the right magic.
    if (source.read(bytes, kHeaderRead) < kHeaderRead ||
        !HeaderHolds(loaded, hdr::kMagic, hdr::kMagicValue)) {
        return Fail(sink, "Not a radio data file:\n" + std::string(shownName));
    }
    if (!HeaderHolds(loaded, hdr::kModelCode, hdr::kModelCodeValue)) {
        // The name is the file's: its control characters (a line break, escape codes) are shown
        // as "?", so they can neither fake a line of the message nor drive a terminal.
        return Fail(sink, "Radio data file for for different radio:\n" +
                              PrintableText(Cp1252ToUtf8(RadioTypeName(loaded))));
    }
    if (loaded.u32(hdr::kFileLength) != kDocumentSize) {
        return Fail(sink, "Radio data file has invalid header");
    }
    // The body goes in right behind the header, at offset 180. Nothing more is requested
    // afterwards, which is why trailing bytes in the source do not matter.
    if (source.read(bytes + kHeaderRead, kBodyRead) < kBodyRead) {
        return Fail(sink, "Radio data file has invalid format");
    }
    destination = loaded;
    return true;
}

bool LoadRadioDataFile(MessageSink& sink, RadioDocument& destination,
                       const std::filesystem::path& path) {
    // This test must come before the open, since opening or reading a pipe can block until a
    // writer acts.
    if (IsSpecialFile(path)) {
        return Fail(sink, "Cannot open file:\n" + PathToUtf8(path) + "\n" +
                              std::string(kNotARegularFile));
    }
    const auto in = OpenInputFile(path);
    if (!in) {
        return FailWithPath(sink, "Cannot open file:\n", path);
    }
    return ReadRadioDataFile(sink, destination, *in, PathToUtf8(path));
}

bool WriteRadioDataFile(MessageSink& sink, const RadioDocument& document,
                        const std::filesystem::path& path) {
    const SaveResult saved = SaveFileReplacing(path, {document.data(), kDocumentSize});
    switch (saved.status) {
    case SaveStatus::Saved:
        return true;
    case SaveStatus::CannotCreate:
        return FailWithPath(sink, "Cannot create file:\n", path);
    case SaveStatus::WriteFailed:
        break;
    }
    // The cause ("No space left on device") on a line of its own after the path.
    std::string text = "Error writing file:\n" + PathToUtf8(path);
    if (!saved.reason.empty()) {
        text += "\n" + saved.reason;
    }
    return Fail(sink, text);
}

} // namespace zelmora
