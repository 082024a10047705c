#pragma once
// What the stand-in tests share: a scratch folder, a sample radio data file with an image
// patterned so that misplaced bytes show, and starting the stand-in with a client on
// its device.

#include "model/clone_checksum.h"
#include "model/message_sink.h"
#include "model/new_document.h"
#include "model/radio_document.h"
#include "model/rdf_file.h"
#include "serial_client.h"
#include "tests/support/pattern_documents.h"
#include "tests/support/radio_process.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zelmora::standin::test {

using test_support::RadioProcess;

inline constexpr std::size_t kStream = kImageSize + 1;
using namespace std::chrono_literals;

// The image followed by its checksum byte: what the radio sends and what it expects.
inline std::vector<std::uint8_t> StreamOf(const RadioDocument& document) {
    std::vector<std::uint8_t> stream(document.image().begin(), document.image().end());
    stream.push_back(CloneChecksum(document.image()));
    return stream;
}

class StandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelmora-radio-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        sample_ = test_support::PatternDocument();
        samplePath_ = folder_ / "sample.rdf";
        CollectingMessageSink sink;
        ASSERT_TRUE(WriteRadioDataFile(sink, sample_, samplePath_));
    }
    void TearDown() override {
        client_.reset();
        radio_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Starts the stand-in; the test ends at once if it names no device.
    void start(const std::vector<std::string>& arguments) {
        radio_ = std::make_unique<RadioProcess>(arguments);
        device_ = radio_->devicePath();
        ASSERT_FALSE(device_.empty()) << radio_->standardError();
    }
    void connect() {
        client_ = std::make_unique<SerialClient>(device_);
        ASSERT_TRUE(client_->isOpen()) << device_;
    }
    int exitCode() {
        const auto code = radio_->waitForExit();
        EXPECT_TRUE(code.has_value()) << "the stand-in did not end";
        return code.value_or(-1);
    }

    std::filesystem::path folder_;
    RadioDocument sample_;
    std::filesystem::path samplePath_;
    std::unique_ptr<RadioProcess> radio_;
    std::unique_ptr<SerialClient> client_;
    std::string device_;
};

} // namespace zelmora::standin::test
