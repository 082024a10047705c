// The stand-in in the radio's receiving mode, against a client that writes as the program does.

#include "stand_in_fixture.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace zelmora::standin::test {
namespace {

// The block sizes the program writes in: one of 4 bytes, then 245 of 16, then the checksum.
std::vector<std::size_t> BlockSizes() {
    std::vector<std::size_t> sizes{4};
    sizes.insert(sizes.end(), 245, 16);
    sizes.push_back(1);
    return sizes;
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReceiveMode : public StandInTest {
protected:
    std::filesystem::path out() const { return folder_ / "out.rdf"; }

    void startReceiving(std::vector<std::string> options) {
        std::vector<std::string> arguments{"receive", out().string(), "--fast", "--delay", "0"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        start(arguments);
        connect();
    }

    // Writes the stream block by block, each after the previous one's echo, as the program
    // does; returns how many echo bytes came back in all.
    std::size_t writeBlockwise(const std::vector<std::uint8_t>& stream) {
        std::size_t at = 0;
        std::size_t echoed = 0;
        for (const std::size_t size : BlockSizes()) {
            const std::vector<std::uint8_t> block(stream.begin() + at, stream.begin() + at + size);
            EXPECT_TRUE(client_->write(block));
            const auto echo = client_->read(size, 5s);
            if (!echo.empty()) {
                EXPECT_EQ(echo,
                          std::vector<std::uint8_t>(block.begin(), block.begin() + echo.size()))
                    << "echo of the block at " << at;
            }
            echoed += echo.size();
            at += size;
        }
        return echoed;
    }

    void expectSavedImage() {
        CollectingMessageSink sink;
        RadioDocument saved;
        ASSERT_TRUE(LoadRadioDataFile(sink, saved, out()));
        EXPECT_TRUE(
            std::equal(saved.image().begin(), saved.image().end(), sample_.image().begin()));
        RadioDocument fresh;
        MakeNewDocument(fresh);
        EXPECT_TRUE(std::equal(saved.bytes().begin(), saved.bytes().begin() + doc::kHeaderSize,
                               fresh.bytes().begin()))
            << "a new document's header";
    }
};

TEST_F(ReceiveMode, EchoesEveryBlockAndSavesAGoodImage) {
    startReceiving({});
    EXPECT_EQ(writeBlockwise(StreamOf(sample_)), kStream);
    client_->close();
    EXPECT_EQ(exitCode(), 0) << radio_->standardError();
    expectSavedImage();
}

TEST_F(ReceiveMode, PacedEchoOfTheWholeStreamInOneBurst) {
    start({"receive", out().string(), "--delay", "0"});
    connect();
    const auto stream = StreamOf(sample_);
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(client_->write(stream));
    EXPECT_EQ(client_->read(kStream, 30s), stream);
    EXPECT_GT(std::chrono::steady_clock::now() - began, 2250ms) << "echo at line speed: 4.5 s";
    client_->close();
    EXPECT_EQ(exitCode(), 0) << radio_->standardError();
    expectSavedImage();
}

// A fault asked for on the command line (or one in the stream itself), and its outcome.
struct ReceiveFault {
    const char* name;
    std::vector<std::string> options;
    std::size_t written;  // how much of the stream the program writes before it closes
    bool badChecksumByte; // the program sends a wrong checksum byte
    std::size_t echoes;   // how much of it comes back, unchanged
    bool hangsUp;         // the stand-in closes the line after its echoes
    int exitCode;
    const char* said; // in standard error; "" for anything
    enum class File { Saved, OldOneKept, NoneMade } file;
};

void PrintTo(const ReceiveFault& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveFaultTest : public ReceiveMode, public ::testing::WithParamInterface<ReceiveFault> {};

TEST_P(ReceiveFaultTest, TheFaultHasItsOutcome) {
    const ReceiveFault& c = GetParam();
    const std::vector<std::uint8_t> old{'o', 'l', 'd'};
    if (c.file == ReceiveFault::File::OldOneKept) {
        std::ofstream(out(), std::ios::binary).write("old", 3);
    }
    startReceiving(c.options);
    auto stream = StreamOf(sample_);
    if (c.badChecksumByte) {
        stream.back() ^= 0x01;
    }
    ASSERT_TRUE(client_->write(std::span(stream).first(c.written)));
    std::vector<std::uint8_t> echoed;
    if (c.hangsUp) {
        const auto drained = client_->readUntilHangUp(10s);
        EXPECT_TRUE(drained.hungUp);
        echoed = drained.bytes;
    } else {
        echoed = client_->read(c.written, 2s);
    }
    EXPECT_EQ(echoed, std::vector<std::uint8_t>(stream.begin(), stream.begin() + c.echoes));
    client_->close();
    EXPECT_EQ(exitCode(), c.exitCode);
    EXPECT_NE(radio_->standardError().find(c.said), std::string::npos) << radio_->standardError();
    switch (c.file) {
    case ReceiveFault::File::Saved:
        expectSavedImage();
        break;
    case ReceiveFault::File::OldOneKept:
        EXPECT_EQ(FileBytes(out()), old);
        break;
    case ReceiveFault::File::NoneMade:
        EXPECT_FALSE(std::filesystem::exists(out()));
        break;
    }
}

using File = ReceiveFault::File;
const ReceiveFault kReceiveFaults[] = {
    // The checksum byte is echoed as well.
    {"BadChecksum", {}, kStream, true, kStream, false, 1, "checksum error", File::OldOneKept},
    // Echo faults silence the echo, but the image is still taken.
    {"NoEcho", {"--no-echo"}, kStream, false, 0, false, 0, "", File::Saved},
    {"EchoStopAfter", {"--echo-stop-after", "100"}, kStream, false, 100, false, 0, "", File::Saved},
    {"StopAfter", {"--stop-after", "100"}, kStream, false, 100, false, 4, "", File::NoneMade},
    {"HangupAfter", {"--hangup-after", "36"}, 52, false, 36, true, 4, "", File::NoneMade},
    {"ProgramClosesMidway",
     {},
     100,
     false,
     100,
     false,
     4,
     "after 100 of 3925 bytes",
     File::NoneMade},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReceiveFaultTest, ::testing::ValuesIn(kReceiveFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiveMode, BytesSentDuringTheDelayAreNotHeard) {
    start({"receive", out().string(), "--fast", "--delay", "300"});
    connect();
    const std::vector<std::uint8_t> early{1, 2, 3, 4};
    ASSERT_TRUE(client_->write(early));
    EXPECT_TRUE(client_->read(1, 900ms).empty()) << "echoed while not yet receiving";
    EXPECT_EQ(writeBlockwise(StreamOf(sample_)), kStream);
    client_->close();
    EXPECT_EQ(exitCode(), 0) << radio_->standardError();
    expectSavedImage();
}

} // namespace
} // namespace zelmora::standin::test
