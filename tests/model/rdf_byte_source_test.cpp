// The loader's checks on bytes that do not come from a file: a read that fails part of the way.

#include "model/rdf_file.h"
#include "tests/model/test_documents.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora {
namespace {

// Gives the first `failAt` bytes of `bytes`, then fails every read, as a disk error would.
class FailingSource final : public ByteSource {
public:
    FailingSource(const RadioDocument& document, std::size_t failAt)
        : inner_({document.data(), failAt}) {}
    std::size_t read(std::uint8_t* buffer, std::size_t count) override {
        return inner_.read(buffer, count);
    }

private:
    MemoryByteSource inner_;
};

TEST(RdfByteSource, AReadThatFailsGivesTheMessageOfThePartItCut) {
    struct Case {
        std::size_t failAt;
        const char* message; // empty: the document loads
    };
    const Case cases[] = {
        {0, "Not a radio data file:\nFAULTY.RDF"},
        {179, "Not a radio data file:\nFAULTY.RDF"}, // one byte short of the header
        {180, "Radio data file has invalid format"}, // the header whole, the body not
        {kDocumentSize - 1, "Radio data file has invalid format"},
        {kDocumentSize, ""},
    };
    const RadioDocument saved = testing::NewDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failAt);
        RadioDocument destination;
        destination.data()[1000] = 0x5A;
        const RadioDocument before = destination;
        FailingSource source(saved, c.failAt);
        CollectingMessageSink sink;
        const bool loaded = ReadRadioDataFile(sink, destination, source, "FAULTY.RDF");
        if (*c.message == '\0') {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(sink.messages().empty());
            EXPECT_EQ(
                std::vector<std::uint8_t>(destination.data(), destination.data() + kDocumentSize),
                std::vector<std::uint8_t>(saved.data(), saved.data() + kDocumentSize));
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(sink.messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(
                std::vector<std::uint8_t>(destination.data(), destination.data() + kDocumentSize),
                std::vector<std::uint8_t>(before.data(), before.data() + kDocumentSize))
                << "a failed load leaves the destination alone";
        }
    }
}

} // namespace
} // namespace zelmora
