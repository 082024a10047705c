// zelmora-cli against the radio stand-in, where the line goes wrong or is watched: the serial
// trace, images that look damaged, echoes that differ, verify, and OUT checked before a read.

#include "model/channel_numbering.h"
#include "model/clone_checksum.h"
#include "model/image_plausibility.h"
#include "model/text_util.h"
#include "tests/cli/cli_radio.h"
#include "tests/cli/cli_runner.h"
#include "tests/link/rdf_fixtures.h"

#include <QDir>
#include <QStandardPaths>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zelmora::cli {
namespace {

using link::testing::Q;
using link::testing::RdfFolder;

struct TraceLine {
    long long micros = 0;
    std::string kind; // "out", "in", or the event's first word
    // Keeps the space after the kind, so a match against it has to be a search, not a comparison
    // from the start.
    std::string rest;
};

// Splits each line into a time, one word and the remainder: "1200 in 0A FF" gives micros 1200,
// kind "in" and rest " 0A FF". Lines starting with # are skipped. A file that cannot be opened
// yields an empty list, so a caller has to check the size before it uses front or back.
std::vector<TraceLine> ReadTrace(const std::filesystem::path& file) {
    std::vector<TraceLine> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        if (text.starts_with("#")) {
            continue;
        }
        std::istringstream words(text);
        TraceLine line;
        words >> line.micros >> line.kind;
        std::getline(words, line.rest);
        lines.push_back(line);
    }
    return lines;
}

// Joins the bytes of all lines of one kind in file order, so the tests do not depend on how the
// program split the traffic into reads and writes.
std::vector<std::uint8_t> BytesOf(const std::vector<TraceLine>& lines, const std::string& kind) {
    std::vector<std::uint8_t> bytes;
    for (const TraceLine& line : lines) {
        if (line.kind == kind) {
            std::istringstream hex(line.rest);
            unsigned value = 0;
            // The value is read as unsigned because extraction into a std::uint8_t would take one
            // character, not a hexadecimal number.
            while (hex >> std::hex >> value) {
                bytes.push_back(static_cast<std::uint8_t>(value));
            }
        }
    }
    return bytes;
}

class CliLineChecksTest : public ::testing::Test {
protected:
    RdfFolder folder;
    const RadioDocument document = link::testing::TaggedPatternDocument(11);
};

TEST_F(CliLineChecksTest, TheTraceOfAGoodReadHoldsEveryByteInOrderWithRisingTimes) {
    Radio radio({"send", Q(folder.write("radio.rdf", document)), "--delay", "500"});
    const auto trace = folder.path("read-trace.txt");
    const CliRun run =
        RunCli({"read", "--port", radio.device, "--trace", Q(trace), Q(folder.path("read.rdf"))});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto lines = ReadTrace(trace);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().kind, "open");
    EXPECT_TRUE(Contains(lines.front().rest, radio.device.toStdString() + " 9600,N,8,2"))
        << lines.front().rest;
    EXPECT_EQ(lines.back().kind, "close");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Equal times are allowed, since two events can fall within one microsecond.
        ASSERT_LE(lines[i - 1].micros, lines[i].micros) << "line " << i;
    }
    // Paced at the line's speed: about 4.5 s from the first byte to the last.
    EXPECT_GT(lines.back().micros - lines.front().micros, 4'000'000);

    std::vector<std::uint8_t> stream(document.image().begin(), document.image().end());
    stream.push_back(CloneChecksum(document.image()));
    EXPECT_EQ(BytesOf(lines, "in"), stream);
    EXPECT_TRUE(BytesOf(lines, "out").empty()) << "a read sends nothing";
}

TEST_F(CliLineChecksTest, ATraceNamingTheRadioDataFileIsRefusedAndTheFileKept) {
    const auto mine = folder.write("mine.rdf", document);
    const auto templ = folder.write("template.rdf", test_support::PatternDocument(40));
    // The folder has to exist for sub/../fresh.rdf to resolve to the same file as fresh.rdf.
    std::filesystem::create_directory(folder.path("sub"));
    // A port that does not exist keeps the tool from reaching a radio, and exit code 2 below shows
    // that the refusal is a usage error, not a failure to open the port.
    const QString port = "/dev/zelmora-no-such-port";
    const QString fresh = Q(folder.path("fresh.rdf"));
    // --force does not lift the rule: the read row gives it and is refused all the same. Opening a
    // trace for writing would empty the file before its contents could be sent, compared or used
    // as a template.
    const QStringList cases[] = {
        {"write", "--port", port, "--trace", Q(mine), Q(mine)},
        {"write", "--port", port, "--template", Q(templ), "--trace", Q(templ), Q(mine)},
        {"verify", "--port", port, "--trace", Q(mine), Q(mine)},
        {"verify", "--port", port, "--template", Q(templ), "--trace", Q(templ), Q(mine)},
        {"read", "--port", port, "--force", "--trace", Q(mine), Q(mine)},
        // Another spelling of a file that is not there yet.
        {"read", "--port", port, "--trace", Q(folder.path("sub") / ".." / "fresh.rdf"), fresh},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_TRUE(Contains(run.err, "give the trace a file of its own")) << run.err;
        const auto kept = RdfFolder::load(mine);
        ASSERT_TRUE(kept.has_value()) << "the radio data file was emptied";
        EXPECT_TRUE(
            std::equal(document.image().begin(), document.image().end(), kept->image().begin()));
        EXPECT_TRUE(RdfFolder::load(templ).has_value()) << "the template was emptied";
        // A trace opened before the check would have created this file, even under the other
        // spelling of its path.
        EXPECT_FALSE(std::filesystem::exists(folder.path("fresh.rdf")));
    }
}

// A trace never replaces a file unasked, and one that cannot be written is said, not hidden.
TEST_F(CliLineChecksTest, AnExistingTraceFileIsReplacedOnlyWithForce) {
    const auto in = folder.write("in.rdf", document);
    const auto existing = folder.path("notes.txt");
    WriteAll(Q(existing), "my notes\n");
    const QString port = "/dev/zelmora-no-such-port";
    const QStringList refused[] = {
        {"read", "--port", port, "--trace", Q(existing), Q(folder.path("out.rdf"))},
        {"write", "--port", port, "--trace", Q(existing), Q(in)},
        {"verify", "--port", port, "--trace", Q(existing), Q(in)},
    };
    for (const QStringList& arguments : refused) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(run.err, "The trace file " + existing.string() +
                               " exists: give --force to replace it, or name a new file.\n");
        EXPECT_EQ(ReadAll(Q(existing)), "my notes\n");
    }

    Radio radio({"receive", Q(folder.path("got.rdf")), "--fast", "--delay", "0"});
    // /dev/full exists, so --force is needed to get past the refusal tested above; after that,
    // writes to it fail. The image still reached the radio, so the lost trace costs a warning and
    // the exit code stays 0.
    const CliRun full =
        RunCli({"write", "--port", radio.device, "--force", "--trace", "/dev/full", Q(in)});
    EXPECT_EQ(full.exitCode, 0) << full.err;
    EXPECT_TRUE(Contains(full.err, "Warning: the trace file /dev/full could not be written "
                                   "completely: No space left on device.\n"))
        << full.err;
}

TEST_F(CliLineChecksTest, TheTraceOfAWriteHoldsWhatWentOutAndWhatCameBack) {
    Radio radio({"receive", Q(folder.path("got.rdf")), "--fast", "--delay", "0"});
    const auto trace = folder.path("write-trace.txt");
    const CliRun run = RunCli({"write", "--port", radio.device, "--trace", Q(trace),
                               Q(folder.write("in.rdf", document))});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = ReadTrace(trace);
    std::vector<std::uint8_t> stream(document.image().begin(), document.image().end());
    stream.push_back(CloneChecksum(document.image()));
    EXPECT_EQ(BytesOf(lines, "out"), stream);
    EXPECT_EQ(BytesOf(lines, "in"), stream);
}

TEST_F(CliLineChecksTest, AnImageThatLooksDamagedIsRefusedUnlessAccepted) {
    // Passes its checksum, but no radio holds these bank sizes and frequencies.
    const RadioDocument noisy = test_support::PatternDocument(12);
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "--accept-damaged" : "refused");
        Radio radio({"send", Q(folder.write("noisy.rdf", noisy)), "--fast", "--delay", "500"});
        // Each round has its own file name, so a file kept by one cannot answer for the other.
        const auto out = folder.path(accept ? "kept.rdf" : "refused.rdf");
        QStringList arguments{"read", "--port", radio.device, Q(out)};
        if (accept) {
            arguments.insert(1, "--accept-damaged");
        }
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, accept ? 0 : 1) << run.err;
        EXPECT_TRUE(Contains(run.err, "looks damaged")) << run.err;
        EXPECT_TRUE(Contains(run.err, "Bank sizes add up to")) << run.err;
        EXPECT_EQ(std::filesystem::exists(out), accept);
    }
}

TEST_F(CliLineChecksTest, AWriteWhoseEchoDifferedCompletesWarnsAndFails) {
    const auto in = folder.write("in.rdf", document);
    struct Case {
        QStringList fault;
        const char* warning; // empty: none
    };
    // The image occupies offsets 0 to 3923, so 100 lies inside it and 3924 is the checksum byte
    // that follows. The row without a fault shows that a good echo gives no warning.
    const Case cases[] = {
        {{}, ""},
        {{"--echo-corrupt", "100"}, "1 byte came back different"},
        {{"--echo-corrupt", "3924"}, "1 byte came back different"}, // the checksum byte's echo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.join(' ').toStdString());
        Radio radio(QStringList{"receive", Q(folder.path("got.rdf")), "--fast", "--delay", "0"} +
                    c.fault);
        const CliRun run = RunCli({"write", "--port", radio.device, Q(in)});
        // A differing echo gives 1 although the transfer ran to its end and standard output
        // reports success: what the radio holds is in doubt, which is why the warning spells out a
        // verify command.
        EXPECT_EQ(run.exitCode, *c.warning == '\0' ? 0 : 1) << run.err;
        EXPECT_TRUE(Contains(run.out, "download was successful")) << run.out;
        if (*c.warning == '\0') {
            EXPECT_FALSE(Contains(run.err, "came back different")) << run.err;
        } else {
            EXPECT_TRUE(Contains(run.err, c.warning)) << run.err;
            EXPECT_TRUE(Contains(run.err, "Check the radio: zelmora-cli verify --port " +
                                              radio.device.toStdString() + " " + in.string()))
                << run.err;
        }
    }
}

// check says what write would refuse, rather than calling the file good.
TEST_F(CliLineChecksTest, CheckNamesWhatLooksDamagedAndFails) {
    RadioDocument damaged = document;
    // The plus direction makes the field at kShiftOrTx count as a repeater shift, which the
    // expected message relies on.
    ChannelAt(damaged, 23)->setOffsetDirection(kOffsetPlus);
    // A BCD byte holds two decimal digits, so the low half 0xC is out of range. Channel 23 is
    // shown as 3-03 because 20 channels lie in banks 1 and 2: 23 - 20 = 3.
    ChannelRecord(damaged, 23)->data()[rec::kShiftOrTx + 2] = 0x0C;
    const auto in = folder.write("damaged.rdf", damaged);
    const CliRun run = RunCli({"check", Q(in)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(Contains(run.out, "memory channels in use")) << run.out;
    // Standard error is compared whole, while the usual summary still goes to standard output, so
    // a damaged file gets both.
    EXPECT_EQ(run.err, "The image of " + in.string() +
                           " looks damaged:\n  3-03 repeater shift: BCD digit 0xC\n"
                           "zelmora-cli write sends it only with --accept-damaged.\n");
    // A name with an escape code is shown, not obeyed by the terminal.
    const auto escaped = folder.write("damaged\x1b[2J.rdf", damaged);
    const CliRun named = RunCli({"check", Q(escaped)});
    EXPECT_EQ(named.exitCode, 1) << named.err;
    EXPECT_EQ(named.err.find('\x1b'), std::string::npos) << named.err;
    EXPECT_TRUE(Contains(named.err, zelmora::PrintableText(escaped.string()) + " looks damaged:"))
        << named.err;

    // The same document without the damage passes silently, which ties the exit code 1 above to
    // the changed channel.
    const CliRun good = RunCli({"check", Q(folder.write("good.rdf", document))});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(good.err, "");
}

// A file that a read would call damaged is not sent unless asked: the radio would take it.
TEST_F(CliLineChecksTest, WritingAnImageThatLooksDamagedIsRefusedUnlessAccepted) {
    RadioDocument damaged = document;
    ChannelAt(damaged, 23)->setOffsetDirection(kOffsetPlus);
    ChannelRecord(damaged, 23)->data()[rec::kShiftOrTx + 2] = 0x0C;
    const auto in = folder.write("damaged.rdf", damaged);
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "--accept-damaged" : "refused");
        const auto got = folder.path(accept ? "got-accepted.rdf" : "got-refused.rdf");
        Radio radio({"receive", Q(got), "--fast", "--delay", "0", "--timeout", "10"});
        QStringList arguments{"write", "--port", radio.device, Q(in)};
        if (accept) {
            arguments.insert(1, "--accept-damaged");
        }
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, accept ? 0 : 1) << run.err;
        EXPECT_TRUE(Contains(run.err, "looks damaged:\n  3-03 repeater shift: BCD digit 0xC\n"))
            << run.err;
        if (accept) {
            ASSERT_EQ(radio.process.waitForExit(), 0) << radio.process.standardError();
        } else {
            EXPECT_TRUE(Contains(run.err, "Nothing was sent.")) << run.err;
        }
        EXPECT_EQ(std::filesystem::exists(got), accept);
    }
}

TEST_F(CliLineChecksTest, VerifyReportsAMatchOrNamesTheChangedChannel) {
    const auto written = folder.write("written.rdf", document);
    RadioDocument changed = document;
    ChannelAt(changed, 5)->setRxFrequency(14700000);
    struct Case {
        const char* name;
        const RadioDocument& radioHolds;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"match", document, 0, "The radio holds exactly what was written"},
        {"one channel changed", changed, 1, "1-05 receive frequency"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Radio radio(
            {"send", Q(folder.write("radio.rdf", c.radioHolds)), "--fast", "--delay", "500"});
        const CliRun run = RunCli({"verify", "--port", radio.device, Q(written)});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_TRUE(Contains(run.out, c.says)) << run.out;
        if (c.exitCode != 0) {
            EXPECT_EQ(Lines(run.out).size(), 2u) << "only that channel differs:\n" << run.out;
        }
    }
    // Loaded afresh from disk after both runs: the received image must not have been saved over
    // the file.
    const auto unchanged = RdfFolder::load(written);
    ASSERT_TRUE(unchanged.has_value());
    EXPECT_TRUE(
        std::equal(document.image().begin(), document.image().end(), unchanged->image().begin()))
        << "verify leaves the file alone";
}

TEST_F(CliLineChecksTest, AVerifyWhoseReadFailsComparesNothingAndSaysSo) {
    const auto written = folder.write("written.rdf", document);
    Radio radio({"send", Q(folder.write("radio.rdf", document)), "--fast", "--delay", "500",
                 "--bad-checksum"});
    const CliRun run = RunCli({"verify", "--port", radio.device, Q(written)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, "Checksum Error\nNothing was compared.")) << run.err;
    EXPECT_EQ(run.out, "") << "no verdict on an image that did not arrive";
}

TEST_F(CliLineChecksTest, AMistypedFolderFailsBeforeThePortIsOpened) {
    const auto file = folder.write("plain.rdf", document);
    // The first path names a folder that does not exist, the second uses a plain file as a folder.
    // The port is missing too, so the message shows which check ran first.
    for (const auto& out : {folder.path("no-such-folder") / "out.rdf", file / "out.rdf"}) {
        SCOPED_TRACE(out.string());
        const auto started = std::chrono::steady_clock::now();
        const CliRun run = RunCli({"read", "--port", "/dev/zelmora-no-such-port", Q(out)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Contains(run.err, "does not exist")) << run.err;
        EXPECT_FALSE(Contains(run.err, "Unsupported device")) << "checked before the port";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
}

TEST_F(CliLineChecksTest, AReadThatCannotBeSavedIsKeptAndTheMessageSaysWhere) {
    // OUT is a folder: the check of its folder passes, the save itself fails.
    const auto out = folder.path("out.rdf");
    std::filesystem::create_directory(out);
    Radio radio({"send", Q(folder.write("radio.rdf", document)), "--fast", "--delay", "500"});
    const CliRun run = RunCli({"read", "--port", radio.device, "--force", Q(out)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string marker = "The image from the radio was kept in ";
    const auto at = run.err.find(marker);
    ASSERT_NE(at, std::string::npos) << run.err;
    // The path runs from the end of the marker to ".\n"; a full stop alone would match the one in
    // a file name. With the marker, 37 characters long, at 50 and the end at 120, this is
    // substr(87, 33).
    const std::string kept =
        run.err.substr(at + marker.size(), run.err.find(".\n", at) - at - marker.size());
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_TRUE(kept.starts_with(data.toStdString() + "/zelmora/")) << kept;
    const auto got = RdfFolder::load(kept);
    ASSERT_TRUE(got.has_value()) << kept;
    EXPECT_TRUE(std::equal(document.image().begin(), document.image().end(), got->image().begin()));
}

TEST_F(CliLineChecksTest, ImagesTheEditFormsMakePassTheReadsCheck) {
    const auto file = folder.path("edited.rdf");
    // The steps share one file and build on each other, so new has to come first and a failed step
    // stops the test. They cover a repeater shift, a separate transmit frequency, channels given
    // by name and new bank sizes.
    const QStringList steps[] = {
        {"new", Q(file)},
        {"edit", Q(file), "1-05", "--rx", "146.52", "--offset", "minus", "--shift", "0.6"},
        {"edit", Q(file), "1-06", "--offset", "tx", "--rx", "446.1", "--tx", "441.1"},
        {"edit", Q(file), "home", "--rx", "145.5"},
        {"edit", Q(file), "PS-1L", "--rx", "144.0"},
        {"edit", Q(file), "vfo-uhf", "--rx", "433.5"},
        {"banks", Q(file), "--set", "20,20,30"},
    };
    for (const QStringList& step : steps) {
        const CliRun run = RunCli(step);
        ASSERT_EQ(run.exitCode, 0) << step.join(' ').toStdString() << "\n" << run.err;
    }
    const auto edited = RdfFolder::load(file);
    ASSERT_TRUE(edited.has_value());
    // Without this, edits that never reached the file would leave a plain new document, which
    // could pass the check below just as well.
    ASSERT_TRUE(ChannelAt(*edited, 6)->programmed());
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // parts found.
    EXPECT_EQ(ImplausibleParts(*edited), std::vector<std::string>{});
}

} // namespace
} // namespace zelmora::cli
