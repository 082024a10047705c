// The radio data files' save where Windows itself is part of the case: another program holding
// the file open while it is replaced.

#include "model/rdf_file.h"
#include "tests/model/file_folder.h"
#include "tests/model/test_documents.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace zelmora {
namespace {

using testing::NewDocument;
using RdfFileTest = testing::FileFolderTest;

// Opens the file as a scanner or an indexer does, without letting it be replaced meanwhile.
HANDLE HoldOpen(const std::filesystem::path& path) {
    return ::CreateFileW(path.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A save waits a moment for the other program to let go; one that holds on for longer fails the
// save with the old file kept and no temporary left.
TEST_F(RdfFileTest, ASaveOverAFileAnotherProgramHoldsWaitsForItOrKeepsTheOldFile) {
    struct Case {
        const char* what;
        std::chrono::milliseconds held;
        bool saved;
    };
    const Case cases[] = {{"let go after 300 ms", std::chrono::milliseconds(300), true},
                          {"held for 5 s", std::chrono::milliseconds(5000), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = WriteBytes("held.rdf", {1, 2, 3});
        const HANDLE other = HoldOpen(path);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        std::thread lettingGo([&] {
            std::this_thread::sleep_for(c.held);
            ::CloseHandle(other);
        });
        RadioDocument document = NewDocument();
        document.setDocumentComment(c.what);
        CollectingMessageSink sink;
        const bool saved = WriteRadioDataFile(sink, document, path);
        lettingGo.join();
        EXPECT_EQ(saved, c.saved);
        if (c.saved) {
            EXPECT_TRUE(sink.messages().empty());
            EXPECT_EQ(ReadBytes(path),
                      std::vector<std::uint8_t>(document.data(), document.data() + kDocumentSize));
        } else {
            ASSERT_EQ(sink.messages().size(), 1U);
            EXPECT_EQ(sink.messages()[0].rfind("Error writing file:\n", 0), 0U)
                << sink.messages()[0];
            EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
        }
        EXPECT_TRUE(StrayFiles({"held.rdf"}).empty());
    }
}

} // namespace
} // namespace zelmora
