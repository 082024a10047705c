// zelmora-cli edit, run as a script runs it: the edit dialog's rules behind field options.

#include "model/channel_fields.h"
#include "model/channel_numbering.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "tests/cli/cli_runner.h"

#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

using zelmora::ChannelAt;
using zelmora::RadioDocument;

// Drives the edit command on real radio files and reads the stored records back through the model.
// SetUp points the tool at a private profile and makes a fresh file; edit runs the command on it,
// and Load brings the result into memory for the checks. A refused edit must leave the file's
// bytes as they were, so several tests compare the file before and after. The last two tests are
// about the lock on the file: one lets many edits compete for it, the other holds it until the
// tool gives up.
RadioDocument Load(const QString& path) {
    RadioDocument document;
    zelmora::CollectingMessageSink sink;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and will not compile in a
    // function that returns one. After a failed load the document is returned all the same, with
    // the failure already recorded.
    EXPECT_TRUE(zelmora::LoadRadioDataFile(sink, document, path.toStdString()));
    return document;
}

class CliEdit : public ::testing::Test {
protected:
    void SetUp() override {
        // Its own profile, so the user's AllowAnyFrequency setting does not reach the tests.
        qputenv("ZELMORA_PROFILE", dir_.filePath("zelmora.ini").toUtf8());
        ASSERT_EQ(RunCli({"new", file_}).exitCode, 0);
    }
    CliRun edit(QStringList args) {
        // The file goes in front first and the command name after it, which gives edit, file, then
        // args. The channel therefore has to be the first item of args.
        args.prepend(file_);
        args.prepend("edit");
        return RunCli(args);
    }

    QTemporaryDir dir_;
    QString file_ = dir_.filePath("radio.rdf");
};

TEST_F(CliEdit, StoresWhatTheDialogStores) {
    struct Case {
        const char* name;
        QStringList args;
        int channel;
        std::int32_t rx;
        int direction;
        std::int32_t shiftOrTx;
    };
    // Frequencies are stored in steps of 10 Hz: 146.94 MHz is 14694000 and a shift of 600 kHz is
    // 60000. The direction is 1 for minus, 2 for plus and 3 for a separate transmit frequency, in
    // which case shiftOrTx holds that whole frequency, 44000000 for 440.0 MHz. The VFO is channel
    // -2 and must show 500000, 5 MHz, without a shift being typed, while its direction is 0.
    const Case cases[] = {
        {"minus with the band's 600 kHz",
         {"5", "--rx", "146.94", "--offset", "minus"},
         5,
         14694000,
         1,
         60000},
        {"a typed shift",
         {"1-06", "--rx", "146.94", "--offset", "plus", "--shift", "1.6"},
         6,
         14694000,
         2,
         160000},
        {"the options take effect in a fixed order",
         {"7", "--tx", "440.0", "--offset", "tx", "--rx", "145.0"},
         7,
         14500000,
         3,
         44000000},
        {"a VFO by name", {"vfo-uhf", "--rx", "442.5"}, -2, 44250000, 0, 500000},
        {"a shift with its unit",
         {"8", "--rx", "442.5 MHz", "--offset", "plus", "--shift", "5 MHz"},
         8,
         44250000,
         2,
         500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args = c.args;
        // Writing to out.rdf leaves file_ as SetUp made it, so no case sees the edits of an
        // earlier one; --force lets each replace the last result.
        args << "--output" << dir_.filePath("out.rdf") << "--force";
        const CliRun run = edit(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const RadioDocument document = Load(dir_.filePath("out.rdf"));
        const auto record = *ChannelAt(document, c.channel);
        EXPECT_EQ(record.rxFrequency(), c.rx);
        EXPECT_EQ(record.offsetDirection(), c.direction);
        EXPECT_EQ(record.shiftOrTx(), c.shiftOrTx);
        // Only the numbered memories are asked whether they are in use; the VFO case has channel
        // -2.
        if (c.channel > 0) {
            EXPECT_TRUE(zelmora::IsChannelInUse(document, c.channel));
        }
    }
}

TEST_F(CliEdit, TheOtherFieldsReachTheRecord) {
    const CliRun run =
        edit({"9",       "--rx",       "146.52",  "--tone",         "100.0",        "--decode",
              "on",      "--dcs",      "023",     "--paging",       "code-squelch", "--page-code",
              "123",     "--alpha",    "ABCDEFG", "--alpha-enable", "on",           "--step",
              "12.5",    "--power",    "low2",    "--skip",         "on",           "--am",
              "on",      "--priority", "on",      "--baud9600",     "off",          "--comment",
              "club net"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("--alpha: only the first 5 characters are taken"), std::string::npos);
    const RadioDocument document = Load(file_);
    const auto record = *ChannelAt(document, 9);
    EXPECT_EQ(record.toneIndex(), 12);
    EXPECT_EQ(record.toneMode(), zelmora::kToneEncodeDecode);
    EXPECT_EQ(record.pagingMode(), 3);
    EXPECT_EQ(record.pageCode(), (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(record.alphaTag(), "ABCDE");
    EXPECT_TRUE(record.alphaDisplay());
    EXPECT_EQ(record.tuneStep(), 2);
    EXPECT_EQ(record.power(), 2);
    EXPECT_TRUE(zelmora::IsChannelSkipped(document, 9));
    EXPECT_TRUE(record.am());
    EXPECT_TRUE(record.priority());
    // The record keeps the opposite sense: --baud9600 off sets the flag that baud9600Off reads.
    EXPECT_TRUE(record.baud9600Off());
    // Comments and names are indexed from 0, so channel 9 is entry 8. The name follows the tag
    // after its cut from ABCDEFG to five characters.
    EXPECT_EQ(document.channelComment(8), "club net");
    EXPECT_EQ(document.channelName(8), "ABCDE");
}

TEST_F(CliEdit, AnAlphaTagCutOnlyByOkIsReportedToo) {
    // Home's field takes any length; OK keeps five characters.
    const CliRun run = edit({"home", "--alpha", "TOOLONG"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("--alpha: only the first 5 characters are taken"), std::string::npos);
    EXPECT_EQ(ChannelAt(Load(file_), 0)->alphaTag(), "TOOLO");
}

TEST_F(CliEdit, RefusalsWriteNothing) {
    struct Case {
        QStringList args;
        int exitCode;
        const char* err;
    };
    // Code 1 marks a refusal by the dialog's rules, such as a page code of 12A; code 2 marks
    // arguments that cannot be read, such as an unknown choice, an unknown channel or a number
    // with a comma.
    const Case cases[] = {
        {{"5", "--rx", "851.0125", "--step", "5"}, 1, "Tune step for 800 MHz cannot be 5 or 15\n"},
        {{"vfo-uhf", "--rx", "146.52"}, 1, "A valid receive frequency is required\n"},
        {{"5", "--rx", "146.52", "--page-code", "12A"}, 1, "DTMF Code must be three digits\n"},
        {{"5", "--rx", "146.52", "--tx", "147.0"}, 1, "--offset tx"},
        {{"vfo-sub", "--skip", "on"}, 1, "cannot be changed for Sub VFO"},
        // Whichever the dialog meets first decides: the skip box comes before the 9600 baud box,
        // the offset before the skip box.
        {{"vfo-sub", "--baud9600", "maybe", "--skip", "on"},
         1,
         "--skip: the field cannot be changed"},
        {{"vfo-sub", "--skip", "on", "--offset", "sideways"}, 2, "--offset takes none"},
        {{"ps-1l", "--comment", "edge"}, 1, "--comment: the field cannot be changed for PS-1L"},
        {{"5", "--power", "max"}, 2, "'max' is none of: High, Low 1, Low 2, Low 3"},
        {{"5", "--offset", "sideways"}, 2, "--offset takes none, minus, plus or tx"},
        {{"0-99", "--rx", "146.52"}, 2, "'0-99' names no channel"},
        {{"5", "--rx"}, 2, "--rx needs a value"},
        // Read as 0 by the dialog, such a text would clear the memory or zero the shift.
        {{"5", "--rx", "abc"}, 2, "--rx: 'abc' is not a number"},
        {{"5", "--rx", "146,52"},
         2,
         "--rx: '146,52' is not a number (the decimal mark is a point)"},
        {{"5", "--rx", "146.52.1"}, 2, "--rx: '146.52.1' is not a number"},
        {{"5", "--rx", "146.52", "--offset", "plus", "--shift", "MHz"},
         2,
         "--shift: 'MHz' is not a number"},
    };
    // Read once for all cases: each must leave the file exactly as SetUp made it, which also keeps
    // the cases independent of each other.
    const std::string before = ReadAll(file_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = edit(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(file_), before);
    }
}

// The help names the channels --skip reaches, and the command keeps to it.
TEST_F(CliEdit, SkipIsForMemoriesOneToSeventyAsTheHelpSays) {
    const CliRun help = RunCli({"edit", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--skip on|off                 Skip on scan (memories 1 to 70)\n"),
              std::string::npos)
        << help.out;
    EXPECT_EQ(help.out.find("scan limits)"), std::string::npos);
    const QString out = dir_.filePath("skip.rdf");
    const CliRun limit = edit({"PS-1L", "--skip", "on", "--output", out});
    EXPECT_EQ(limit.exitCode, 1);
    EXPECT_NE(limit.err.find("--skip: the field cannot be changed for PS-1L"), std::string::npos)
        << limit.err;
    // 70 is the upper end of the range in the help. skip.rdf should not exist yet, as the refused
    // edit must write nothing, so no --force is needed.
    EXPECT_EQ(edit({"70", "--skip", "on", "--output", out}).exitCode, 0);
}

TEST_F(CliEdit, TheLargeOffsetWarningGoesOn) {
    // The two frequencies are 295 MHz apart, above the limit of 99.95, yet the edit goes through.
    // The whole of standard error is compared, so no second message may appear.
    const CliRun run = edit({"3", "--rx", "145.0", "--offset", "tx", "--tx", "440.0"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "Warning: Transmit offset greater than 99.95 Mhz is not supported by the FT-3000.\n");
}

TEST_F(CliEdit, AnUnchangedChannelWritesNothingAndAnExistingOutputNeedsForce) {
    ASSERT_EQ(edit({"5", "--rx", "146.52"}).exitCode, 0);
    const std::string saved = ReadAll(file_);
    const CliRun again = edit({"5", "--rx", "146.52"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_NE(again.out.find("no change"), std::string::npos);
    EXPECT_EQ(ReadAll(file_), saved);

    const QString out = dir_.filePath("taken.rdf");
    WriteAll(out, "keep me");
    EXPECT_EQ(edit({"5", "--rx", "147.0", "--output", out}).exitCode, 1);
    EXPECT_EQ(ReadAll(out), "keep me");
}

TEST_F(CliEdit, EveryFieldOfTheChannelFieldTableIsAnOption) {
    const CliRun help = RunCli({"edit", "--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    for (const zelmora::ChannelFieldInfo* field : zelmora::EditableFields()) {
        // The space after the name matters: without it the line for --alpha-enable would also
        // satisfy the search for --alpha.
        EXPECT_NE(help.out.find("  --" + std::string(field->option) + " "), std::string::npos)
            << field->option;
    }
}

} // namespace

namespace {

// Twenty edits of one file at once, each of its own channel: every one is kept, as each waits
// for the file's lock held over the read-change-write of the one before.
TEST_F(CliEdit, ConcurrentEditsOfOneFileAreAllKept) {
    constexpr int kEdits = 20;
    // QProcess can be neither copied nor moved, so the vector holds pointers and may grow while
    // processes run.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int channel = 1; channel <= kEdits; ++channel) {
        auto& run = runs.emplace_back(std::make_unique<QProcess>());
        run->start(QStringLiteral(ZELMORA_CLI_PATH),
                   {"edit", file_, QString::number(channel), "--rx", "146.52", "--comment",
                    QStringLiteral("edit %1").arg(channel)});
    }
    // Waiting starts only after all twenty have been started, so that they can overlap and compete
    // for the lock.
    for (auto& run : runs) {
        ASSERT_TRUE(run->waitForFinished(30000));
        EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    }
    const RadioDocument document = Load(file_);
    for (int channel = 1; channel <= kEdits; ++channel) {
        EXPECT_EQ(document.channelComment(channel - 1), "edit " + std::to_string(channel))
            << "the edit of channel " << channel << " was lost";
    }
}

// A program that keeps the file locked: the edit waits a few seconds, then refuses.
TEST_F(CliEdit, AFileHeldByAnotherProgramIsRefusedAfterAWait) {
    const std::string before = ReadAll(file_);
    // A read-only descriptor is enough for flock, even for an exclusive lock. The lock belongs to
    // this open file and stays until the close after the run, so the tool meets it for its whole
    // life.
    const int fd = ::open(file_.toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const CliRun run = edit({"5", "--comment", "mine"});
    ::close(fd);
    EXPECT_EQ(run.exitCode, 1);
    // The message gives the wait as 5 seconds, so this test takes at least about that long.
    EXPECT_EQ(run.err, "Another program is changing " + file_.toStdString() +
                           " (it has held the file for 5 seconds): nothing was changed. Try "
                           "again when it has finished.\n");
    EXPECT_EQ(ReadAll(file_), before);
}

} // namespace
