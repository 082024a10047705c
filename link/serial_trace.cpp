/*
 * Records serial traffic and events as timestamped text lines, gathered in memory and written to a
 * log file in batches. Traffic waits until the buffer reaches 65536 bytes; an event goes out at
 * once and takes the waiting traffic with it. A null file_, after a failed open or close(), turns
 * recording into a no-op.
 */
#include "link/serial_trace.h"

#include "model/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zelmora::link {

namespace {

constexpr std::size_t kBytesPerLine = 16;
constexpr std::size_t kFlushAt = 1 << 16;

} // namespace

SerialTrace::SerialTrace(const std::filesystem::path& file, MonotonicClock& clock)
    : clock_(clock), start_(clock.now()) {
    file_ = CreateLogFile(file);
    if (file_ == nullptr) {
        error_ = std::strerror(errno);
        return;
    }
    // A full line takes 63 characters (11 stamp, 3 direction, 48 hex, 1 newline), so the spare 256
    // hold four lines past the flush threshold.
    buffer_.reserve(kFlushAt + 256);
    buffer_ += "# Zelmora serial trace: microseconds since the start, direction, bytes in hex\n";
}

SerialTrace::~SerialTrace() {
    close();
}

bool SerialTrace::close() {
    if (file_ != nullptr) {
        flush();
        if (std::fclose(file_) != 0 && writeError_.empty()) {
            writeError_ = std::strerror(errno);
        }
        file_ = nullptr;
    }
    return writeError_.empty();
}

void SerialTrace::startLine() {
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(clock_.now() - start_).count();
    char stamp[24];
    const int n = std::snprintf(stamp, sizeof stamp, "%10lld ", static_cast<long long>(micros));
    buffer_.append(stamp, static_cast<std::size_t>(n));
}

void SerialTrace::bytes(TraceDirection direction, std::span<const std::uint8_t> bytes) {
    if (file_ == nullptr) {
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Twenty bytes give a line of 16 and a line of 4, each with its own stamp.
    for (std::size_t first = 0; first < bytes.size(); first += kBytesPerLine) {
        startLine();
        buffer_ += direction == TraceDirection::Out ? "out" : "in ";
        const std::size_t end = std::min(bytes.size(), first + kBytesPerLine);
        for (std::size_t i = first; i < end; ++i) {
            buffer_ += ' ';
            buffer_ += kHex[bytes[i] >> 4];
            buffer_ += kHex[bytes[i] & 0x0F];
        }
        buffer_ += '\n';
    }
    if (buffer_.size() >= kFlushAt) {
        flush();
    }
}

void SerialTrace::event(std::string_view text) {
    if (file_ == nullptr) {
        return;
    }
    startLine();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // Keeps an event on one line: "a\nb\n" becomes "a / b", the final newline being
            // dropped.
            if (i + 1 < text.size()) {
                buffer_ += " / ";
            }
        } else {
            buffer_ += text[i];
        }
    }
    buffer_ += '\n';
    flush(); // events are rare, and the last one before a crash is the one that matters
}

void SerialTrace::flush() {
    if (file_ == nullptr || buffer_.empty()) {
        return;
    }
    const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size() &&
                         std::fflush(file_) == 0;
    // The first error is kept, and close() reports it.
    if (!written && writeError_.empty()) {
        writeError_ = std::strerror(errno);
    }
    // Emptied even after a failed write, so the buffer cannot pile up; those lines are lost.
    buffer_.clear();
}

} // namespace zelmora::link
