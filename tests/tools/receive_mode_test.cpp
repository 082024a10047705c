// The stand-in in the radio's receiving mode, against a client that writes as the program does.

#include "stand_in_fixture.h"

#include <fstream>
#include <iterator>

namespace zelmora::radio::test {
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

TEST_F(ReceiveMode, BadChecksumIsRejectedAndAnOldFileKept) {
    const std::vector<std::uint8_t> old{'o', 'l', 'd'};
    std::ofstream(out(), std::ios::binary).write("old", 3);
    startReceiving({});
    auto stream = StreamOf(sample_);
    stream.back() ^= 0x01;
    EXPECT_EQ(writeBlockwise(stream), kStream) << "the checksum byte is echoed as well";
    client_->close();
    EXPECT_EQ(exitCode(), 1);
    EXPECT_NE(radio_->standardError().find("checksum error"), std::string::npos)
        << radio_->standardError();
    EXPECT_EQ(FileBytes(out()), old);
}

TEST_F(ReceiveMode, ImageBytesOutsideTheChecksumDoNotMatter) {
    startReceiving({});
    auto stream = StreamOf(sample_);
    stream[0] ^= 0xFF;
    stream[3] ^= 0xFF;
    writeBlockwise(stream);
    client_->close();
    EXPECT_EQ(exitCode(), 0) << radio_->standardError();
}

TEST_F(ReceiveMode, EchoFaultsSilenceTheEchoButTheImageIsStillTaken) {
    struct Case {
        std::vector<std::string> options;
        std::size_t echoes;
    };
    for (const Case& c : {Case{{"--no-echo"}, 0}, Case{{"--echo-stop-after", "100"}, 100}}) {
        SCOPED_TRACE(c.options.front());
        startReceiving(c.options);
        ASSERT_TRUE(client_->write(StreamOf(sample_)));
        EXPECT_EQ(client_->read(kStream, 1s).size(), c.echoes);
        client_->close();
        EXPECT_EQ(exitCode(), 0) << radio_->standardError();
        expectSavedImage();
        std::filesystem::remove(out());
    }
}

TEST_F(ReceiveMode, StopAfterEchoesThatManyAndSavesNothing) {
    startReceiving({"--stop-after", "100"});
    ASSERT_TRUE(client_->write(StreamOf(sample_)));
    EXPECT_EQ(client_->read(kStream, 1s).size(), 100u);
    client_->close();
    EXPECT_EQ(exitCode(), 4);
    EXPECT_FALSE(std::filesystem::exists(out()));
}

TEST_F(ReceiveMode, HangupAfterClosesTheLineAndSavesNothing) {
    startReceiving({"--hangup-after", "36"});
    const auto stream = StreamOf(sample_);
    ASSERT_TRUE(client_->write(std::span(stream).first(52)));
    const auto drained = client_->readUntilHangUp(10s);
    EXPECT_TRUE(drained.hungUp);
    EXPECT_EQ(drained.bytes, std::vector<std::uint8_t>(stream.begin(), stream.begin() + 36));
    EXPECT_EQ(exitCode(), 4);
    EXPECT_FALSE(std::filesystem::exists(out()));
}

TEST_F(ReceiveMode, ProgramClosingMidwayEndsTheRunWithLineClosed) {
    startReceiving({});
    const auto stream = StreamOf(sample_);
    ASSERT_TRUE(client_->write(std::span(stream).first(100)));
    EXPECT_EQ(client_->read(100, 5s).size(), 100u);
    client_->close();
    EXPECT_EQ(exitCode(), 4);
    EXPECT_NE(radio_->standardError().find("after 100 of 3925 bytes"), std::string::npos)
        << radio_->standardError();
    EXPECT_FALSE(std::filesystem::exists(out()));
}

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
} // namespace zelmora::radio::test
