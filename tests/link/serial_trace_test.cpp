// The serial trace's file: made under any name the user gives, with the same line ends on every
// system, or refused with the reason.

#include "link/serial_trace.h"
#include "model/path_text.h"
#include "tests/link/scripted_port.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zelmora::link {
namespace {

namespace fs = std::filesystem;

TEST(SerialTraceFile, TakesANameBeyondAsciiAndEndsLinesWithLineFeedsOnly) {
    // The random number keeps separate runs from working in the same folder.
    const fs::path folder =
        fs::temp_directory_path() / ("zelmora-trace-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path file = folder / PathFromUtf8("Spur \xC3\xBC \xE6\x97\xA5.txt");
    // Each reading moves the clock 1 ms. One reading at the start and one for each entry give the
    // 1000 and 2000 microseconds expected below.
    testing::SteppingClock clock(std::chrono::milliseconds(1));
    {
        // The inner block ends the trace before the file is read back.
        SerialTrace trace(file, clock);
        ASSERT_TRUE(trace.ok()) << trace.error();
        trace.event("open COM3 9600,N,8,2");
        trace.bytes(TraceDirection::Out, std::vector<std::uint8_t>{0x00, 0x4A});
    }
    // Binary mode keeps a carriage return visible; text mode on Windows would turn CR LF into LF
    // and hide a wrong line end.
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    EXPECT_EQ(text,
              "# Zelmora serial trace: microseconds since the start, direction, bytes in hex\n"
              "      1000 open COM3 9600,N,8,2\n"
              "      2000 out 00 4A\n");

    // The folder "none" was never made, so the file cannot be opened.
    SerialTrace refused(folder / "none" / "trace.txt", clock);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().empty());
    fs::remove_all(folder);
}

} // namespace
} // namespace zelmora::link
