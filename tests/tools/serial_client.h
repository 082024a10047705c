#pragma once
// A tiny stand-in for the program's side of the cable: opens the device the way a serial port
// is opened (raw, 9600 baud, 8 data bits, 2 stop bits) and reads and writes bytes with limits,
// so that no test can hang.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zelmora::standin::test {

class SerialClient {
public:
    explicit SerialClient(const std::string& device);
    ~SerialClient();
    SerialClient(const SerialClient&) = delete;
    SerialClient& operator=(const SerialClient&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Reads until `count` bytes came, the line hung up or `limit` passed.
    std::vector<std::uint8_t> read(std::size_t count, std::chrono::milliseconds limit);

    struct Drained {
        std::vector<std::uint8_t> bytes;
        bool hungUp = false;
    };
    // Reads everything until the line hangs up or `limit` passes.
    Drained readUntilHangUp(std::chrono::milliseconds limit);

    bool write(std::span<const std::uint8_t> bytes);
    void close();

    // How many separate reads the last read() needed: a paced line delivers in small pieces.
    std::size_t readCalls() const { return readCalls_; }
    // How many bursts the last read() saw: runs of reads with less than `gap` between them. A
    // busy machine may split one burst into several reads, never into bursts of its own.
    std::size_t bursts(std::chrono::milliseconds gap) const;

private:
    // One read of what waits, after waiting up to `limit`; false when the line hung up.
    bool readSome(std::vector<std::uint8_t>& into, std::size_t most,
                  std::chrono::milliseconds limit);

    int fd_ = -1;
    std::size_t readCalls_ = 0;
    std::vector<std::chrono::steady_clock::time_point> readTimes_;
};

} // namespace zelmora::standin::test
