// Merging from another radio data file: the loader's checks (the file is outside input), the
// filters, where the block goes, the merge of foreign and same-model sources, and the dialog.
#include "channels/merge_form.h"
#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/merge.h"
#include "model/new_document.h"
#include "model/rdf_header.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora {
namespace {

// One channel of the source file as its summary holds it. Frequencies count steps of 10 Hz, so the
// default rx is 146.52000 MHz; the tone counts tenths of a hertz, so 885 is 88.5 Hz. The tests
// fill entries by position and leave off trailing members, so a new member belongs at the end, or
// the existing initialisers shift.
struct Entry {
    std::uint8_t flags = sum::kValid;
    std::int32_t rx = 14652000;
    // Zero with no direction bits in the flags still means simplex: the merge goes by those bits,
    // so 0 and a copy of rx lead to the same record.
    std::int32_t tx = 0;
    std::uint16_t tone = 885;
    std::string name = {};
    std::string comment = {};
};

// A file of another radio model laid out by its own header: other array offsets and entry sizes
// than this program's (summaries of 14 bytes, names of 8, comments of 40), arrays in another
// order.
struct ForeignFile {
    // The order matters: the merge fills channels in this order, passing over entries that are not
    // available or not selected.
    std::vector<Entry> entries;
    std::uint16_t summarySize = 14;
    std::uint16_t nameSize = 8;
    std::uint16_t commentSize = 40;
    // Must hold at least four characters, because bytes() copies four without looking at the size.
    std::string modelCode = "7800";

    // Lays the arrays out one after another and writes the resulting offsets into the header, so a
    // reader has to follow the header to find anything. The load test damages single fields of
    // this image, so the header positions used here and there must stay in step.
    std::vector<std::uint8_t> bytes() const {
        const std::size_t count = entries.size();
        // With two entries and the default sizes the comments start at 200, the names at 200 + 2 *
        // 40 = 280, the summaries at 280 + 2 * 8 = 296, and the file ends at 296 + 2 * 14 = 324.
        const std::size_t comments = 200;
        const std::size_t names = comments + count * commentSize;
        const std::size_t summaries = names + count * nameSize;
        const std::size_t length = summaries + count * summarySize;
        std::vector<std::uint8_t> b(length, 0);
        // Low byte first, whatever the byte order of the machine running the test; bits above the
        // sixteenth are dropped.
        const auto put16 = [&](std::size_t at, std::uint32_t v) {
            b[at] = static_cast<std::uint8_t>(v);
            b[at + 1] = static_cast<std::uint8_t>(v >> 8);
        };
        const auto put32 = [&](std::size_t at, std::uint32_t v) {
            put16(at, v & 0xFFFF);
            put16(at + 2, v >> 16);
        };
        // Four bytes: the three letters and the literal's terminating zero.
        std::memcpy(&b[0], "RDF", 4);
        std::memcpy(&b[4], modelCode.data(), 4);
        put32(8, 2);
        put32(12, static_cast<std::uint32_t>(length));
        // The text is exactly sixteen characters and goes in without its terminator; the zeros the
        // buffer was filled with end it.
        std::memcpy(&b[16], "Other Radio 7800", 16);
        put16(56, static_cast<std::uint32_t>(count));
        put16(58, summarySize);
        put16(60, nameSize);
        put16(62, commentSize);
        put32(64, static_cast<std::uint32_t>(summaries));
        put32(68, static_cast<std::uint32_t>(names));
        put32(72, static_cast<std::uint32_t>(comments));
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = entries[i];
            // Within a summary the flags are at 0, rx at 2 to 5, tx at 6 to 9 and the tone at 10
            // to 11. That makes twelve bytes the least a summary can have; the last two of the
            // fourteen stay zero.
            const std::size_t s = summaries + i * summarySize;
            b[s] = e.flags;
            put32(s + 2, static_cast<std::uint32_t>(e.rx));
            // The cast keeps the bit pattern, so a transmit frequency of -1 is written as four FF
            // bytes and can be read back as negative.
            put32(s + 6, static_cast<std::uint32_t>(e.tx));
            put16(s + 10, e.tone);
            // Text longer than its field is cut, and a shorter one is followed by zeros. A name of
            // exactly nameSize characters, such as REPEATER, fills the field and has no
            // terminator, so a reader must stop at the field's size.
            std::memcpy(&b[names + i * nameSize], e.name.data(),
                        std::min<std::size_t>(e.name.size(), nameSize));
            std::memcpy(&b[comments + i * commentSize], e.comment.data(),
                        std::min<std::size_t>(e.comment.size(), commentSize));
        }
        return b;
    }
};

// What one load attempt gave. The message is empty when the loader reported nothing, which is how
// the tests recognise a silent success.
struct Loaded {
    bool ok = false;
    std::string message;
    MergeSource source;
};

// Runs the loader on bytes in memory under the fixed name SRC.RDF, which the expected messages
// repeat. Only the last message is kept, and its caption is checked here so that the callers need
// not.
Loaded Load(const std::vector<std::uint8_t>& bytes) {
    Loaded loaded;
    CollectingMessageSink sink;
    MemoryByteSource in(bytes);
    loaded.ok = ReadMergeSource(sink, loaded.source, in, "SRC.RDF");
    if (!sink.shown().empty()) {
        loaded.message = sink.shown().back().message.text;
        EXPECT_EQ(sink.shown().back().message.caption, "Zelmora");
    }
    return loaded;
}

// For tests that need a good source. ASSERT cannot be used in a function that returns a value, so
// after a failed load the calling test runs on with whatever the loader left, and its later
// failures follow from this one.
MergeSource Source(const ForeignFile& file) {
    Loaded loaded = Load(file.bytes());
    EXPECT_TRUE(loaded.ok) << loaded.message;
    return loaded.source;
}

// The starting point for the merges: memory 1 is in use, and the block tests place their channels
// with that in mind.
RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// Overwrites two bytes, low byte first. In a 32-bit header field it therefore changes one half
// only: the field's own position reaches the low half, that position plus 2 the high half.
void Patch16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Each bad file is the good one with a single change, so a refusal can be put down to that change.
// Two messages are told apart: the file is not radio data at all, or it is but its header does not
// agree with its contents.
TEST(MergeSourceLoad, RefusesWhatIsNotASourceAndWhatDoesNotFitTheFile) {
    const ForeignFile good{{Entry{}, Entry{}}};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message; // nullptr: loads
    };
    std::vector<Case> cases;
    cases.push_back({"a foreign file loads", good.bytes(), nullptr});
    auto shortHeader = good.bytes();
    // One byte short of the 180 that the loader needs for a header.
    shortHeader.resize(179);
    cases.push_back({"short header", shortHeader, "Not a radio data file:\nSRC.RDF"});
    auto magic = good.bytes();
    magic[1] = 'X';
    cases.push_back({"wrong magic", magic, "Not a radio data file:\nSRC.RDF"});
    auto huge = good.bytes();
    // Position 14 is the high half of the length at 12, so the length becomes 65536 + 324 = 65860.
    Patch16(huge, 14, 1); // file length 65536 and more
    cases.push_back({"length of 65536 or more", huge, "Not a radio data file:\nSRC.RDF"});
    auto cut = good.bytes();
    // The header still says 324 bytes while 323 are there.
    cut.pop_back();
    cases.push_back({"shorter than its length", cut, "Radio data file has invalid format"});
    auto tiny = good.bytes();
    Patch16(tiny, 12, 100);
    cases.push_back({"length below the header", tiny, "Radio data file has invalid format"});
    auto arrays = good.bytes();
    // The comments alone would then run from 200 to 200 + 200 * 40 = 8200, far past the end at
    // 324.
    Patch16(arrays, 56, 200); // 200 entries in a file that holds two
    cases.push_back({"arrays beyond the file", arrays, "Radio data file has invalid format"});
    auto noNames = good.bytes();
    Patch16(noNames, 60, 0);
    cases.push_back({"name size 0", noNames, "Radio data file has invalid format"});
    auto noComments = good.bytes();
    Patch16(noComments, 62, 0);
    cases.push_back({"comment size 0", noComments, "Radio data file has invalid format"});
    auto smallSummaries = good.bytes();
    // The tone takes bytes 10 and 11 of a summary, so with eleven bytes its high byte would come
    // from the next entry or from past the array.
    Patch16(smallSummaries, 58, 11);
    cases.push_back(
        {"summaries too small to read", smallSummaries, "Radio data file has invalid format"});
    auto offset = good.bytes();
    // The array would start at 65520, while the file has 324 bytes.
    Patch16(offset, 64, 0xFFF0);
    cases.push_back({"summary offset past the end", offset, "Radio data file has invalid format"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.bytes);
        EXPECT_EQ(loaded.ok, c.message == nullptr);
        // A file that loads must also load without a message, hence the comparison with the empty
        // text.
        EXPECT_EQ(loaded.message, c.message ? c.message : "");
    }
}

// Available means valid and within the radio's bands, so entries 5 and 6 drop out before any
// filter looks at them and five of seven remain. The filters then narrow those five, and both must
// accept an entry when both are on.
TEST(MergeFilters, AvailabilityHamBandAndCommentKey) {
    ForeignFile file;
    file.entries = {
        {sum::kValid, 14800000, 0, 885, "", "club"},     // 1 ham edge
        {sum::kValid, 14800001, 0, 885, "", "Club net"}, // 2 just past it
        {sum::kValid, 43000000, 0, 885, "", "CLUB"},     // 3 ham edge
        {sum::kValid, 45000000, 0, 885, "", "other"},    // 4 ham edge
        {0, 14652000, 0, 885, "", "club"},               // 5 not valid
        {sum::kValid, 5000000, 0, 885, "", "club"},      // 6 outside the radio's bands
        {sum::kValid, 85100000, 0, 885, "", "x clUb x"}, // 7 800 MHz, not ham
    };
    const MergeSource source = Source(file);
    EXPECT_EQ(CountAvailable(source), 5);
    struct Case {
        const char* name;
        MergeSettings settings;
        int selected;
    };
    // Ham only keeps entries 1, 3 and 4: the band edges belong to the band, and 148.00001 MHz does
    // not. The key is found anywhere in the comment, whatever the case, which gives 1, 2, 3 and 7.
    // Together they leave 1 and 3.
    const Case cases[] = {
        {"no filter", {}, 5},
        {"ham only", {"", false, true, false}, 3},
        {"a key in lower case meets capitals", {"club", true, false, false}, 4},
        {"key and ham", {"club", true, true, false}, 2},
        {"an empty key selects everything", {"", true, false, false}, 5},
        {"a key without Use Key is ignored", {"zzz", false, false, false}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountSelected(source, c.settings), c.selected);
    }
}

TEST(MergePlacement, DefaultStartAndRoom) {
    RadioDocument document = NewDocument();
    // Leaves exactly two free runs, 3 to 10 and 20 to 27, and marks the other memories as in use.
    for (int channel = 1; channel <= 70; ++channel) {
        SetChannelInUse(document, channel,
                        !((channel >= 3 && channel <= 10) || (channel >= 20 && channel <= 27)));
    }
    EXPECT_EQ(DefaultStartChannel(document), 3); // two runs of eight: the first wins
    // Without overwrite the room is the unbroken free run from the start channel on: 5 to 10 is
    // six channels. Once 7 is taken only 5 and 6 count, although 8 to 10 are still free.
    EXPECT_EQ(MergeRoom(document, 5, false), 6);
    SetChannelInUse(document, 7, true);
    EXPECT_EQ(MergeRoom(document, 5, false), 2);
    // With overwrite the room ends only at the last memory: 70 - 69 + 1 = 2, whether those
    // channels are in use or not.
    EXPECT_EQ(MergeRoom(document, 69, true), 2);
    // A start channel that is itself in use leaves no room at all.
    EXPECT_EQ(MergeRoom(document, 1, false), 0);
    // With no free memory left there is no run to offer, and the default falls back to memory 1.
    for (int channel = 1; channel <= 70; ++channel) {
        SetChannelInUse(document, channel, true);
    }
    EXPECT_EQ(DefaultStartChannel(document), 1);
}

// A foreign summary carries less than a full record, so the rest has to be derived: the shift from
// the two frequencies or the band, the tuning step from the receive frequency, the tone index from
// a table. Each case gives one summary and the fields expected from it.
TEST(MergeForeign, RecordsAreRebuiltFromTheSummaries) {
    // The offset direction is a number from 0 to 3 stored in the flag bits from kOffsetShift up; 0
    // is simplex and needs no constant.
    constexpr std::uint8_t kMinus = 1 << sum::kOffsetShift;
    constexpr std::uint8_t kPlus = 2 << sum::kOffsetShift;
    constexpr std::uint8_t kSplit = 3 << sum::kOffsetShift;
    struct Case {
        const char* name;
        Entry entry;
        int direction;
        // The meaning follows the direction. For 0, 1 and 2 it is a shift, so 146.94 MHz with
        // transmit at 146.34 MHz gives 60000, that is 600 kHz; for 3 it is the transmit frequency
        // itself.
        std::int32_t shiftOrTx;
        int toneIndex;
        // 0 is no tone, 1 encode only, 2 encode and decode. The index alone says nothing about
        // use: 885 without a tone flag still gives index 8 with mode 0, and a tone that is not in
        // the table gives index 0 with mode 0.
        int toneMode;
        // The 12.5 kHz raster is 1250 units wide. 14651250 is 11721 times that, an odd multiple,
        // so it misses the 25 kHz raster and needs the finer step; 14652500 is 11722 times, an
        // even one, and does not. 14652000 lies on neither raster.
        bool step12_5;
    };
    const Case cases[] = {
        {"UHF simplex gets 5 MHz", {sum::kValid, 44500000, 44500000, 885}, 0, 500000, 8, 0, false},
        {"VHF simplex gets 600 kHz", {sum::kValid, 14652000, 14652000, 885}, 0, 60000, 8, 0, false},
        {"a 12.5 kHz raster point gets the 12.5 kHz step",
         {sum::kValid, 14651250, 0, 885},
         0,
         60000,
         8,
         0,
         true},
        {"146.52500 lies on the 25 kHz raster: no 12.5 kHz step",
         {sum::kValid, 14652500, 0, 885},
         0,
         60000,
         8,
         0,
         false},
        {"minus", {sum::kValid | kMinus, 14694000, 14634000, 0}, 1, 60000, 0, 0, false},
        {"plus", {sum::kValid | kPlus, 44200000, 44700000, 0}, 2, 500000, 0, 0, false},
        {"separate transmit frequency",
         {sum::kValid | kSplit, 14500000, 44000000, 0},
         3,
         44000000,
         0,
         0,
         false},
        {"minus pointing upwards keeps the transmit frequency",
         {sum::kValid | kMinus, 14600000, 14660000, 0},
         3,
         14660000,
         0,
         0,
         false},
        {"88.5 Hz encode",
         {sum::kValid | sum::kToneEncode, 14652000, 0, 885},
         0,
         60000,
         8,
         1,
         false},
        {"encode and decode",
         {sum::kValid | sum::kToneEncode | sum::kToneDecode, 14652000, 0, 885},
         0,
         60000,
         8,
         2,
         false},
        {"1000 is 100.0 Hz, in the table",
         {sum::kValid | sum::kToneEncode, 14652000, 0, 1000},
         0,
         60000,
         12,
         1,
         false},
        {"a tone outside the table gives none",
         {sum::kValid | sum::kToneEncode, 14652000, 0, 1234},
         0,
         60000,
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForeignFile file;
        file.entries = {c.entry};
        RadioDocument document = NewDocument();
        const MergeResult result = MergeMemories(document, Source(file), {}, 10);
        ASSERT_EQ(result.merged, 1);
        const ConstMemoryChannel record = *ChannelAt(std::as_const(document), 10);
        EXPECT_EQ(record.rxFrequency(), c.entry.rx);
        EXPECT_EQ(record.offsetDirection(), c.direction);
        EXPECT_EQ(record.shiftOrTx(), c.shiftOrTx);
        EXPECT_EQ(record.toneIndex(), c.toneIndex);
        EXPECT_EQ(record.toneMode(), c.toneMode);
        EXPECT_TRUE(record.programmed());
        // The step and the two reference flags go together: a channel on the 12.5 kHz raster gets
        // step 2 and both flags, the others step 0 and neither flag.
        EXPECT_EQ(record.tuneStep(), c.step12_5 ? 2 : 0);
        EXPECT_EQ(record.rxref(), c.step12_5);
        EXPECT_EQ(record.txref(), c.step12_5);
        EXPECT_TRUE(IsChannelInUse(document, 10));
    }
}

// Eight packed digits hold 0 to 99999999 (999.99999 MHz); a transmit side past them would read
// back as garbage, so the channel keeps its receive frequency alone and the result says so.
TEST(MergeForeign, ATransmitSideThatDoesNotFitEightDigitsIsDroppedAndSaid) {
    constexpr std::uint8_t kMinus = 1 << sum::kOffsetShift;
    constexpr std::uint8_t kSplit = 3 << sum::kOffsetShift;
    struct Case {
        const char* name;
        Entry entry;
        bool dropped;
        int direction;
        std::int32_t shiftOrTx;
    };
    // The limit is met from both sides: 99999999 is kept as a separate transmit frequency, and
    // 100000000 is refused. A minus shift that points upwards is first taken as a separate
    // transmit frequency, so the same limit catches it. A dropped transmit side leaves direction 0
    // with the usual shift of the band.
    const Case cases[] = {
        {"separate transmit past eight digits",
         {sum::kValid | kSplit, 14652000, 100000999, 0},
         true,
         0,
         60000},
        {"separate transmit below zero", {sum::kValid | kSplit, 44500000, -1, 0}, true, 0, 500000},
        {"minus pointing upwards past eight digits",
         {sum::kValid | kMinus, 14600000, 100000000, 0},
         true,
         0,
         60000},
        {"separate transmit at the largest eight digits",
         {sum::kValid | kSplit, 14652000, 99999999, 0},
         false,
         3,
         99999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForeignFile file;
        // A plain entry goes first, so the one under test lands on channel 11. A result that
        // reported positions in the source instead of channels of the document would show up here.
        file.entries = {Entry{}, c.entry};
        RadioDocument document = NewDocument();
        const MergeResult result = MergeMemories(document, Source(file), {}, 10);
        // The channel still counts as merged; only its transmit side is lost.
        ASSERT_EQ(result.merged, 2);
        const ConstMemoryChannel record = *ChannelAt(std::as_const(document), 11);
        EXPECT_EQ(record.rxFrequency(), c.entry.rx);
        EXPECT_EQ(record.offsetDirection(), c.direction);
        EXPECT_EQ(record.shiftOrTx(), c.shiftOrTx);
        EXPECT_EQ(result.transmitDropped, c.dropped ? std::vector<int>{11} : std::vector<int>{});
        const std::vector<std::string> notes = MergeNotes(document, result);
        // Must stop the test on a mismatch, since notes[0] is read next.
        ASSERT_EQ(notes.size(), c.dropped ? 1u : 0u);
        if (c.dropped) {
            EXPECT_EQ(notes[0], ChannelLabel(document, 11) +
                                    ": the transmit frequency does not fit the radio; merged as "
                                    "simplex, on the receive frequency alone");
        }
    }
}

// The entry in the middle lies at 50 MHz, outside the bands. It must leave no gap: the third entry
// follows the first directly, on channel 12.
TEST(MergeForeign, NamesCommentsSkipAndOrder) {
    ForeignFile file;
    file.entries = {
        {sum::kValid | sum::kSkip, 14652000, 0, 885, "REPEATER", std::string(39, 'c')},
        {sum::kValid, 5000000, 0, 885, "SKIP", "not available"},
        {sum::kValid, 44500000, 0, 885, "UHF", "second"},
    };
    RadioDocument document = NewDocument();
    // Names and comments are indexed from 0 while channels count from 1, so index 11 belongs to
    // channel 12. The shorter comment merged there must leave nothing of this one behind.
    document.setChannelComment(11, "old comment that is long enough to keep its tail");
    SetChannelSkipped(document, 11, true);
    const MergeResult result = MergeMemories(document, Source(file), {}, 11);
    EXPECT_EQ(result.merged, 2);
    EXPECT_EQ(result.first, 11);
    EXPECT_EQ(result.last, 12);
    // Names of 8 bytes come in as 5 characters and the terminator; comments of 40 as 31.
    EXPECT_EQ(document.channelName(10), "REPEA");
    EXPECT_EQ(GetAlphaTag(document, 11), "REPEA");
    EXPECT_EQ(document.channelComment(10), std::string(31, 'c'));
    EXPECT_TRUE(IsChannelSkipped(document, 11));
    EXPECT_TRUE(ChannelAt(std::as_const(document), 11)->skipCopy());
    EXPECT_EQ(document.channelName(11), "UHF");
    EXPECT_EQ(document.channelComment(11), "second");
    EXPECT_FALSE(IsChannelSkipped(document, 12)); // the summary's skip flag, not the old one
}

// When the source comes from the same model its records are copied whole, so settings that a
// summary does not carry, such as the DCS index and the paging mode, come through. The skip mark
// is the exception and is taken from the summary.
TEST(MergeSameModel, CopiesWholeRecordsWithTheSummarysSkip) {
    RadioDocument sourceDocument = NewDocument();
    MemoryChannel record = *ChannelAt(sourceDocument, 1);
    record.setDcsIndex(17);
    record.setPagingMode(2);
    record.setToneMode(kToneDcs);
    SetChannelSkipped(sourceDocument, 1, false);
    sourceDocument.setChannelName(0, "HOME1");
    BuildChannelSummaries(sourceDocument);
    // Done after the summaries are built, so that record and summary disagree: the record says not
    // skipped, the summary says skipped. Only then does the result show which of the two the merge
    // follows.
    sourceDocument.setU8(SummaryOffset(1), sourceDocument.u8(SummaryOffset(1)) | sum::kSkip);
    const std::vector<std::uint8_t> bytes(sourceDocument.bytes().begin(),
                                          sourceDocument.bytes().end());
    const Loaded loaded = Load(bytes);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    ASSERT_TRUE(loaded.source.isSameModel());

    RadioDocument document = NewDocument();
    // Memory 1 is the one channel a new document has in use, so a single channel is merged.
    ASSERT_EQ(MergeMemories(document, loaded.source, {}, 20).merged, 1);
    const ConstMemoryChannel merged = *ChannelAt(std::as_const(document), 20);
    EXPECT_EQ(merged.dcsIndex(), 17);
    EXPECT_EQ(merged.pagingMode(), 2);
    EXPECT_EQ(merged.toneMode(), kToneDcs);
    EXPECT_TRUE(IsChannelSkipped(document, 20));
    EXPECT_EQ(document.channelName(19), "HOME1");
}

// The radio has one priority channel (the edit dialog clears the mark on every other memory):
// records copied whole must not bring a second one.
TEST(MergeSameModel, KeepsOnePriorityChannel) {
    RadioDocument sourceDocument = NewDocument();
    // Memories 2 and 3 become copies of memory 1, which gives the merge three channels. Starting
    // at 20 they land on 20, 21 and 22, with the two priority marks on 21 and 22.
    for (const int channel : {2, 3}) {
        const auto first = ChannelAt(std::as_const(sourceDocument), 1)->bytes();
        std::copy(first.begin(), first.end(), ChannelAt(sourceDocument, channel)->bytes().begin());
        SetChannelInUse(sourceDocument, channel, true);
    }
    ChannelAt(sourceDocument, 2)->setPriority(true);
    ChannelAt(sourceDocument, 3)->setPriority(true); // a damaged source: two of them
    BuildChannelSummaries(sourceDocument);
    const std::vector<std::uint8_t> bytes(sourceDocument.bytes().begin(),
                                          sourceDocument.bytes().end());
    const Loaded loaded = Load(bytes);
    ASSERT_TRUE(loaded.ok) << loaded.message;

    // Looks through all the memories, not just the merged block, so a mark that survives
    // elsewhere, such as on channel 5, is counted too.
    const auto priorities = [](const RadioDocument& document) {
        std::vector<int> channels;
        for (int channel = kFirstMemory; channel <= kLastMemory; ++channel) {
            if (ChannelAt(document, channel)->priority()) {
                channels.push_back(channel);
            }
        }
        return channels;
    };
    struct Case {
        const char* name;
        int documentPriority; // 0: none
        std::vector<int> expected;
        std::vector<int> dropped;
    };
    // In the last case the document's mark is on channel 20, which receives the source's unmarked
    // memory 1. The mark is gone with the old record, so it must not keep the merged one on 21
    // from winning.
    const Case cases[] = {
        {"the document has none: the first merged wins", 0, {21}, {22}},
        {"the document's own stays", 5, {5}, {21, 22}},
        {"the document's own is overwritten: the first merged wins", 20, {21}, {22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument document = NewDocument();
        if (c.documentPriority != 0) {
            ChannelAt(document, c.documentPriority)->setPriority(true);
        }
        const MergeResult result = MergeMemories(document, loaded.source, {}, 20);
        ASSERT_EQ(result.merged, 3);
        EXPECT_EQ(priorities(document), c.expected);
        EXPECT_EQ(result.priorityDropped, c.dropped);
        const std::vector<std::string> notes = MergeNotes(document, result);
        // One note for each dropped mark. No case has an empty list, so back() is valid, and the
        // last note is about channel 22 in each of them.
        ASSERT_EQ(notes.size(), c.dropped.size());
        EXPECT_EQ(notes.back(),
                  ChannelLabel(document, 22) + ": merged without its priority mark; " +
                      ChannelLabel(document, c.expected[0]) + " stays the priority channel");
    }
}

// Five entries from 68 on fill 68, 69 and 70, and the other two are left out. The merge keeps this
// limit itself and does not rely on the dialog's check for room; the result counts what was
// written, not what was selected.
TEST(MergeMemoriesBlock, StopsAfterMemorySeventy) {
    ForeignFile file;
    file.entries.assign(5, Entry{});
    RadioDocument document = NewDocument();
    const MergeResult result = MergeMemories(document, Source(file), {}, 68);
    EXPECT_EQ(result.merged, 3);
    EXPECT_EQ(result.last, 70);
}

// ---- The dialog ---------------------------------------------------------------------------------

using channels::MergeForm;
namespace id = channels::merge_id;

// Holds what the form works on, so that it outlives any single form: a second open() meets the
// document and settings that the first one left. The form is declared last and is thus destroyed
// first, while the objects handed to it still exist.
struct MergeDialog {
    RadioDocument document = NewDocument();
    bool modified = false;
    MergeSource source;
    MergeSettings settings;
    CollectingMessageSink messages;
    std::unique_ptr<MergeForm> form;

    explicit MergeDialog(const ForeignFile& file) : source(Source(file)) {}
    void open() {
        form = std::make_unique<MergeForm>(document, modified, source, settings);
        // Set before open(), so that whatever the form reports from then on reaches the collector.
        form->setMessages(&messages);
        form->open();
    }
    // Empty when nothing has been shown; the OK cases use that to expect silence.
    std::string lastMessage() const {
        return messages.shown().empty() ? "" : messages.shown().back().message.text;
    }
};

// Chosen so that the filters give different counts: the key club takes A and C, ham only takes A
// and B, and both together leave A alone.
ForeignFile ThreeEntries() {
    ForeignFile file;
    file.entries = {{sum::kValid, 14652000, 0, 885, "A", "club"},
                    {sum::kValid, 44500000, 0, 885, "B", "other"},
                    {sum::kValid, 85100000, 0, 885, "C", "CLUB net"}};
    return file;
}

TEST(MergeDialogTest, OpensWithCountsAndTheDefaultStart) {
    MergeDialog dialog(ThreeEntries());
    dialog.open();
    EXPECT_EQ(dialog.form->text(id::kRadioType), QStringLiteral("Radio Type: Other Radio 7800"));
    EXPECT_EQ(dialog.form->text(id::kAvailable), QStringLiteral("3"));
    EXPECT_EQ(dialog.form->text(id::kSelected), QStringLiteral("3"));
    EXPECT_EQ(dialog.form->text(id::kStartChannel), QStringLiteral("2")); // memory 1 is in use
}

// Each step changes one control and expects the new count at once, without OK. The key matters
// only once Use Key is on, and Cancel keeps the filter settings as well.
TEST(MergeDialogTest, FiltersRecountLiveAndTheSettingsOutliveTheDialog) {
    MergeDialog dialog(ThreeEntries());
    dialog.open();
    dialog.form->userType(id::kCommentKey, QStringLiteral("club"));
    EXPECT_EQ(dialog.form->text(id::kSelected), QStringLiteral("3")); // Use Key is off
    dialog.form->userClick(id::kUseKey);
    EXPECT_EQ(dialog.form->text(id::kSelected), QStringLiteral("2"));
    dialog.form->userClick(id::kHamOnly);
    EXPECT_EQ(dialog.form->text(id::kSelected), QStringLiteral("1"));
    dialog.form->userType(id::kCommentKey, QStringLiteral("none such"));
    EXPECT_EQ(dialog.form->text(id::kSelected), QStringLiteral("0"));
    dialog.form->userClick(forms::kIdCancel);

    dialog.open(); // the next merge of the run opens with what this one left
    EXPECT_EQ(dialog.form->text(id::kCommentKey), QStringLiteral("none such"));
    EXPECT_TRUE(dialog.form->isChecked(id::kUseKey));
    EXPECT_TRUE(dialog.form->isChecked(id::kHamOnly));
    EXPECT_EQ(dialog.form->text(id::kSelected), QStringLiteral("0"));
}

// The start channel is checked first, then whether anything is selected, then the room. A bad
// start or a lack of room can be put right, so the dialog stays open; with nothing selected it
// closes without merging.
TEST(MergeDialogTest, OkChecksInOrder) {
    struct Case {
        const char* name;
        const char* start;
        const char* key; // nullptr: no key filter
        bool overwrite;
        const char* message;
        bool staysOpen;
        bool merged;
    };
    // The dialog refuses 70 as a start, although a block may run up to it. Start 1 has no room
    // because memory 1 is in use; with overwrite the same start takes the three channels.
    const Case cases[] = {
        {"start 70", "70", nullptr, false, "Illegal Start Channel", true, false},
        {"start 0", "0", nullptr, false, "Illegal Start Channel", true, false},
        {"start not a number", "abc", nullptr, false, "Illegal Start Channel", true, false},
        {"nothing selected, bad start: only the start is reported", "0", "zzz", false,
         "Illegal Start Channel", true, false},
        {"nothing selected", "5", "zzz", false, "No memories selected for merge", false, false},
        {"no room without overwrite", "1", nullptr, false,
         "Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.", true,
         false},
        {"overwrite makes room", "1", nullptr, true, "", false, true},
        {"a free block", "10", nullptr, false, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeDialog dialog(ThreeEntries());
        // A full copy, so that a refused merge is shown to have left the whole document as it was,
        // not just the channels in question.
        const RadioDocument before = dialog.document;
        dialog.open();
        if (c.key) {
            dialog.form->userType(id::kCommentKey, QString::fromLatin1(c.key));
            dialog.form->userClick(id::kUseKey);
        }
        dialog.form->userType(id::kStartChannel, QString::fromLatin1(c.start));
        if (c.overwrite) {
            dialog.form->userClick(id::kOverwrite);
        }
        dialog.form->userClick(forms::kIdOk);
        EXPECT_EQ(dialog.lastMessage(), c.message);
        EXPECT_EQ(dialog.form->isOpen(), c.staysOpen);
        EXPECT_EQ(dialog.modified, c.merged);
        EXPECT_EQ(dialog.document == before, !c.merged);
        if (std::string(c.message) == "Illegal Start Channel") {
            EXPECT_EQ(dialog.form->focusedControl(), id::kStartChannel);
        }
        if (c.merged) {
            EXPECT_EQ(dialog.form->result(), 0);
            EXPECT_EQ(dialog.form->merged().merged, 3);
        }
    }
}

TEST(MergeDialogTest, OkSaysWhatWasMergedOtherwise) {
    ForeignFile file = ThreeEntries();
    // Goes to channel 11 when the block starts at 10. Its transmit frequency is one that eight
    // digits cannot hold.
    file.entries[1] = {sum::kValid | (3 << sum::kOffsetShift), 44500000, 100000999, 0, "B", ""};
    MergeDialog dialog(file);
    dialog.open();
    dialog.form->userType(id::kStartChannel, QStringLiteral("10"));
    dialog.form->userClick(forms::kIdOk);
    EXPECT_FALSE(dialog.form->isOpen());
    EXPECT_EQ(dialog.form->result(), 0);
    // The merge succeeds, and its notes are gathered into one message of the information kind, so
    // OK closes the dialog as usual.
    ASSERT_EQ(dialog.messages.shown().size(), 1u);
    const Message& shown = dialog.messages.shown()[0].message;
    EXPECT_EQ(shown.text, "Merged, with these changes:\n" + ChannelLabel(dialog.document, 11) +
                              ": the transmit frequency does not fit the radio; merged as "
                              "simplex, on the receive frequency alone");
    EXPECT_EQ(shown.caption, "Zelmora");
    EXPECT_EQ(shown.icon, MessageIcon::Information);
}

} // namespace
} // namespace zelmora
