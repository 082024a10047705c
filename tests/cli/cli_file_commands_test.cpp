// zelmora-cli's file commands, run as a user runs them: the real executable on real files.

#include "model/diagnostic_listing.h"
#include "model/memory_listing.h"
#include "model/radio_document.h"
#include "tests/cli/cli_runner.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Builds the expected side of a listing test straight from the raw bytes, without the loader.
// EXPECT is used because ASSERT needs a function returning void, so a file of the wrong size is
// reported and the test runs on. The copy is capped at the smaller size and cannot overrun either
// side.
zelmora::RadioDocument DocumentIn(const QString& path) {
    const std::string bytes = ReadAll(path);
    zelmora::RadioDocument document;
    EXPECT_EQ(bytes.size(), zelmora::kDocumentSize);
    std::copy_n(bytes.begin(), std::min(bytes.size(), zelmora::kDocumentSize), document.data());
    return document;
}

// Each test runs on its own instance, hence in its own temporary folder, which is removed when the
// test ends. Names such as good.rdf can therefore recur from test to test.
class CliFileCommands : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    // Makes the file with the tool's own new command. A name works once per test: new refuses an
    // existing file with exit code 1, which fails the expectation here, though the path is still
    // returned.
    QString newFile(const char* name) const {
        const QString file = path(name);
        EXPECT_EQ(RunCli({"new", file}).exitCode, 0);
        return file;
    }

    QTemporaryDir dir_;
};

TEST_F(CliFileCommands, UsageErrorsExitTwoWithUsageText) {
    struct Case {
        QStringList args;
        const char* expectedInErr;
    };
    // Each row breaks the rules of the command line itself, so exit code 2 is due whether or not
    // the named files exist.
    const std::vector<Case> cases = {
        {{}, "Usage: zelmora-cli COMMAND"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"new"}, "Usage: zelmora-cli new"},
        {{"new", "a.rdf", "b.rdf"}, "too many arguments"},
        {{"new", "--bogus", "a.rdf"}, "unknown option '--bogus'"},
        {{"check"}, "Usage: zelmora-cli check"},
        {{"dump", "a", "b"}, "Usage: zelmora-cli dump"},
        {{"compare", "a.rdf"}, "two files are needed"},
        {{"list"}, "Usage: zelmora-cli list"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_NE(run.err.find(c.expectedInErr), std::string::npos)
            << c.args.join(' ').toStdString() << "\n"
            << run.err;
    }
}

TEST_F(CliFileCommands, HelpAndVersionExitZero) {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"--version"},
                                    QStringList{"new", "--help"}, QStringList{"list", "-h"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_FALSE(run.out.empty());
    }
    EXPECT_NE(RunCli({"--help"}).out.find("compare"), std::string::npos);
    // The About box says "Version 1.00" too: one number for the program and the tool.
    EXPECT_EQ(RunCli({"--version"}).out, "zelmora-cli 1.00\n");
}

TEST_F(CliFileCommands, NewWritesAWholeDocumentAndKeepsAnExistingFile) {
    const QString file = newFile("fresh.rdf");
    const std::string bytes = ReadAll(file);
    ASSERT_EQ(bytes.size(), zelmora::kDocumentSize);
    // The literal is split because "\03000" would be read as the octal escape \030 followed by
    // "00". The length 8 is needed too: without it the string would end at the zero byte, after
    // "RDF".
    EXPECT_EQ(bytes.substr(0, 8), std::string("RDF\0"
                                              "3000",
                                              8));

    WriteAll(file, "keep me");
    const CliRun again = RunCli({"new", file});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("--force"), std::string::npos);
    EXPECT_EQ(ReadAll(file), "keep me");

    EXPECT_EQ(RunCli({"new", "--force", file}).exitCode, 0);
    EXPECT_EQ(ReadAll(file).size(), zelmora::kDocumentSize);
}

TEST_F(CliFileCommands, NewIntoAMissingDirectoryFailsWithTheSaveMessage) {
    // Neither folder exists, since the temporary folder starts empty. The command line is well
    // formed, so the failure gets 1 and not the usage code 2.
    const QString file = path("missing/dir/x.rdf");
    const CliRun run = RunCli({"new", file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Cannot create file:\n" + file.toStdString() + "\n");
}

TEST_F(CliFileCommands, CheckSummarisesAGoodFile) {
    const CliRun run = RunCli({"check", newFile("good.rdf")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A new document already has one channel in use, which is why the count is 1 and the noun
    // singular.
    EXPECT_EQ(run.out, "Yaesu FT-3000: 1 memory channel in use, no comment\n");
}

TEST_F(CliFileCommands, CheckReportsTheLoadersMessage) {
    const QString header = path("header-only.rdf");
    // Cutting a real file keeps its opening bytes, so it is still recognised as radio data and is
    // refused for its format. The text file below is longer than these 180 bytes and fails on its
    // content.
    WriteAll(header, ReadAll(newFile("full.rdf")).substr(0, 180));
    const QString text = path("text.rdf");
    WriteAll(text, "just some text, not a radio file at all, but long enough to fill a header" +
                       std::string(200, ' '));
    const QString missing = path("missing.rdf");

    struct Case {
        QString file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {missing, "Cannot open file:\n" + missing.toStdString()},
        {text, "Not a radio data file:\n" + text.toStdString()},
        {header, "Radio data file has invalid format"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"check", c.file});
        EXPECT_EQ(run.exitCode, 1) << c.file.toStdString();
        EXPECT_EQ(run.err, c.message + "\n");
        EXPECT_TRUE(run.out.empty());
    }
}

// With two files on the line, a loader's message that does not name its file is followed by the
// name of the file it is about; one that names it stays as it is.
TEST_F(CliFileCommands, CommandsOfTwoFilesSayWhichFileFailedToLoad) {
    const QString good = newFile("good.rdf");
    const QString cut = path("cut.rdf");
    WriteAll(cut, ReadAll(good).substr(0, 1000));
    std::string other = ReadAll(good);
    // Swaps the "3000" at bytes 4 to 7 for another four characters, so size and offsets stay the
    // same and the radio's identity is the only thing left to refuse.
    other.replace(4, 4, "7800");
    const QString otherRadio = path("other radio.rdf");
    WriteAll(otherRadio, other);
    const QString missing = path("missing.rdf");
    const std::string inCut =
        "Radio data file has invalid format\n(in " + cut.toStdString() + ")\n";
    // The radio named here is the one written in the refused file. Only bytes 4 to 7 were changed,
    // so its name text still reads Yaesu FT-3000.
    const std::string inOther = "Radio data file for for different radio:\nYaesu FT-3000\n(in " +
                                otherRadio.toStdString() + ")\n";
    const std::string isMissing = "Cannot open file:\n" + missing.toStdString() + "\n";

    struct Case {
        QStringList args;
        int exitCode;
        std::string err;
    };
    // For each command the bad file appears in first and in second place, so the name in the
    // message has to follow the file and not its position. diff fails with 2, as its 1 reports a
    // difference.
    const Case cases[] = {
        {{"compare", cut, good}, 1, inCut},
        {{"compare", good, cut}, 1, inCut},
        {{"compare", good, otherRadio}, 1, inOther},
        {{"compare", good, missing}, 1, isMissing},
        {{"diff", good, cut}, 2, inCut},
        {{"diff", otherRadio, good}, 2, inOther},
        {{"diff", missing, good}, 2, isMissing},
        {{"merge", cut, good}, 1, inCut},
        {{"merge", good, cut}, 1, inCut},
        {{"merge", otherRadio, good}, 1, inOther},
        {{"merge", good, missing}, 1, isMissing},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err, c.err) << c.args.join(' ').toStdString();
    }
    EXPECT_EQ(ReadAll(good).size(), zelmora::kDocumentSize);
}

// dump, compare and list print the program's own listings of the files they are given; what
// the lines hold is tested with the listings themselves.
TEST_F(CliFileCommands, ListingCommandsPrintTheListingsOfTheirFiles) {
    const QString current = newFile("MyRig.rdf");
    const QString reference = newFile("reference.rdf");
    std::string bytes = ReadAll(current);
    // Both changes are sure to alter their byte: adding 1 wraps round at worst, and an XOR with a
    // nonzero value flips some bits. The casts bring the int results back to char.
    bytes[zelmora::doc::kImage + 709] = static_cast<char>(bytes[zelmora::doc::kImage + 709] + 1);
    bytes[zelmora::doc::kImage + 100] = static_cast<char>(bytes[zelmora::doc::kImage + 100] ^ 0x5A);
    bytes[100] = 'x'; // the header is not compared
    WriteAll(current, bytes);
    const zelmora::RadioDocument now = DocumentIn(current);
    const zelmora::RadioDocument before = DocumentIn(reference);
    // Equal files give the heading alone, so three lines mean the heading and the two changed
    // image bytes. Without this check the compare row could pass on files that did not differ.
    ASSERT_EQ(zelmora::ReferenceCompareLines(now, before).size(), 3u);

    struct Case {
        QStringList args;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"dump", current}, zelmora::ListDocumentLines(now)},
        {{"compare", current, reference}, zelmora::ReferenceCompareLines(now, before)},
        {{"compare", reference, reference}, {"Compare current (C) to reference (R):"}},
        {{"list", current}, zelmora::BuildMemoryListing(now, "MyRig.rdf").value()},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Lines(run.out), c.lines) << c.args.join(' ').toStdString();
    }
}

// Texts in a file are shown, never obeyed: no escape sequence or line break reaches the terminal.
TEST_F(CliFileCommands, ControlCharactersFromAFileArePrintedAsQuestionMarks) {
    // Takes the bytes by value and returns the changed copy, so good stays intact and calls can be
    // nested. The replaced stretch is as long as the text, which keeps later offsets in place.
    const auto patched = [](std::string bytes, std::size_t offset, const std::string& text) {
        bytes.replace(offset, text.size(), text);
        return bytes;
    };
    const std::string good = ReadAll(newFile("plain.rdf"));
    const QString comments = path("comments.rdf");
    WriteAll(comments, patched(patched(good, 100, std::string("\x1b[2JA\nB\x07\x7f\x81", 10)),
                               zelmora::doc::kComments, std::string("c\x1b]0;t\x07\tZ\0", 9)));
    std::string otherRadio = patched(good, 4, "7800");
    otherRadio = patched(otherRadio, 16, std::string("\x1b[31mEvil\nRig\0", 14));
    const QString other = path("other.rdf");
    WriteAll(other, otherRadio);

    const CliRun check = RunCli({"check", comments});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.out, "Yaesu FT-3000: 1 memory channel in use, comment \"?[2JA?B???\"\n");

    const CliRun list = RunCli({"list", comments});
    EXPECT_EQ(list.exitCode, 0);
    const auto lines = Lines(list.out);
    // ASSERT protects the index below, and a newline let through from a comment would raise the
    // count.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[5], " 1-01 145.000                         CH 1 c?]0;t??Z");

    const CliRun rejected = RunCli({"check", other});
    EXPECT_EQ(rejected.exitCode, 1);
    EXPECT_EQ(rejected.err, "Radio data file for for different radio:\n?[31mEvil?Rig\n");

    const CliRun shown = RunCli({"show", comments, "panel"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_NE(shown.out.find("Comment: ?[2JA?B???\n"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find('\x1b'), std::string::npos) << "no escape code reaches the terminal";
}

TEST_F(CliFileCommands, OutputThatCannotBeWrittenIsAFailure) {
    const QString file = newFile("full-disk.rdf");
    const QString other = newFile("other.rdf");
    // Makes the two files differ, so that diff would end with 1 if its output could be written;
    // the 2 expected below shows that the failed write takes precedence.
    ASSERT_EQ(RunCli({"edit", other, "5", "--rx", "146.52"}).exitCode, 0);
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"dump", file}, 1},          {{"list", file}, 1}, {{"check", file}, 1},
        {{"compare", file, file}, 1}, {{"--help"}, 1},     {{"--version"}, 1},
        {{"diff", file, other}, 2}, // diff's 1 means "different"
    };
    for (const auto& c : cases) {
        // On Linux a write to /dev/full fails with "No space left on device", which gives a full
        // disk without filling one. Standard error is still captured, and the message is looked
        // for there.
        const CliRun run = RunCli(c.args, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_NE(run.err.find("cannot write to standard output: No space left on device"),
                  std::string::npos)
            << c.args.join(' ').toStdString() << "\n"
            << run.err;
    }
}

} // namespace
