// zelmora-cli read and write end to end against the radio stand-in: exit codes, messages, and
// no file written when a read fails.

#include "tests/cli/cli_radio.h"
#include "tests/cli/cli_runner.h"
#include "tests/link/rdf_fixtures.h"

#include <QProcess>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::cli {
namespace {

using link::testing::Q;
using link::testing::RdfFolder;

class CliCloneTest : public ::testing::Test {
protected:
    RdfFolder folder;
    const RadioDocument document = link::testing::TaggedPatternDocument(9);
};

TEST_F(CliCloneTest, ReadSavesTheRadiosImageWithNamesFromTheAlphaTags) {
    Radio radio({"send", Q(folder.write("radio.rdf", document)), "--fast", "--delay", "500"});
    const auto out = folder.path("read.rdf");
    const CliRun run = RunCli({"read", "--port", radio.device, Q(out)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.err, "Reading")) << run.err;
    const auto got = RdfFolder::load(out);
    ASSERT_TRUE(got.has_value());
    // This form of std::equal takes its length from the first range alone, so it relies on the
    // loaded image being at least as long as the document's.
    EXPECT_TRUE(std::equal(document.image().begin(), document.image().end(), got->image().begin()));
    EXPECT_EQ(got->channelName(0), "HOME1");
}

// The radio sends twice, as a user starts its sending mode again when asked: agreeing reads are
// kept, a pair that the line damaged differently is refused with the difference in words.
TEST_F(CliCloneTest, ReadTwiceKeepsOnlyImagesThatAgree) {
    const auto in = folder.write("radio.rdf", document);
    // Adding d to one byte and taking d from another leaves the sum of all bytes unchanged, so a
    // checksum built as a plain sum cannot show this damage; comparing two reads can.
    const struct {
        const char* name;
        QStringList damage;
        int exitCode;
        const char* says;
    } cases[] = {
        {"agree", {}, 0, "Both reads agree."},
        {"one byte +d, another -d",
         {"--corrupt-pair", "1", "--seed", "4"},
         1,
         "The two reads differ (one of them was damaged on the line):\n  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Radio radio(QStringList{"send", Q(in), "--fast", "--delay", "500", "--repeat", "2"} +
                    c.damage);
        // Each case saves under its own name, read-a.rdf or read-b.rdf. With one shared name the
        // file kept by the agreeing case would still exist when the refused case checks that
        // nothing was written.
        const auto out = folder.path(std::string("read-") + (c.exitCode == 0 ? "a" : "b") + ".rdf");
        // Both cases pass --accept-damaged, and the differing pair is still refused with exit code
        // 1.
        const CliRun run =
            RunCli({"read", "--twice", "--accept-damaged", "--port", radio.device, Q(out)});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_TRUE(Contains(run.err, "Start the radio's clone sending mode again")) << run.err;
        EXPECT_TRUE(Contains(run.err, c.says)) << run.err;
        EXPECT_EQ(std::filesystem::exists(out), c.exitCode == 0);
    }
}

struct FailedRead {
    const char* name;
    QStringList radioOptions;
    QStringList cliOptions;
    const char* message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailedRead& c, std::ostream* os) {
    *os << c.name;
}

class CliFailedReadTest : public CliCloneTest, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(CliFailedReadTest, ExitsWithTheMessageAndWritesNoFile) {
    Radio radio(QStringList{"send", Q(folder.write("radio.rdf", document)), "--fast"} +
                GetParam().radioOptions);
    const auto out = folder.path("read.rdf");
    const CliRun run = RunCli(QStringList{"read", "--port", radio.device} + GetParam().cliOptions +
                              QStringList{Q(out)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, GetParam().message)) << run.err;
    EXPECT_TRUE(Contains(run.err, "Nothing was saved. Start the radio's clone sending mode"))
        << "the tool says what to do now:\n"
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The first three faults let the radio start and then spoil or break off the transfer. In the last
// the radio stays silent: its delay of 5000 outlasts the single second given by --wait, so the
// tool must give up first. With a much shorter delay the transfer could begin and the case would
// no longer test the wait.
const FailedRead kFailedReads[] = {
    {"WrongChecksum", {"--bad-checksum", "--delay", "500"}, {}, "Checksum Error"},
    {"Stall", {"--stop-after", "2000", "--delay", "500"}, {}, "Receive Timeout"},
    {"Hangup",
     {"--hangup-after", "1000", "--delay", "500"},
     {},
     ": The line was closed: the device was unplugged or the other end hung up."},
    {"RadioNeverStarts",
     {"--delay", "5000"},
     {"--wait", "1"},
     "The radio did not start sending within 1 second."},
};

INSTANTIATE_TEST_SUITE_P(Cases, CliFailedReadTest, ::testing::ValuesIn(kFailedReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliCloneTest, TerminationCancelsTheReadCleanly) {
    Radio radio({"send", Q(folder.write("radio.rdf", document)), "--delay", "5000"});
    const auto out = folder.path("read.rdf");
    QProcess cli;
    cli.start(QStringLiteral(ZELMORA_CLI_PATH), {"read", "--port", radio.device, Q(out)});
    ASSERT_TRUE(cli.waitForStarted(5000));
    // Once the tool is waiting for the radio.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // readAllStandardError empties the buffer each time, so what is read here is gone from err
    // below, which holds only what the tool prints later. The deadline keeps a silent tool from
    // holding the loop for good.
    while (!cli.readAllStandardError().contains("Waiting for the radio") &&
           std::chrono::steady_clock::now() < end) {
        cli.waitForReadyRead(100);
    }
    cli.terminate();
    ASSERT_TRUE(cli.waitForFinished(5000));
    // On Unix terminate sends SIGTERM. A process killed by it would report CrashExit, so
    // NormalExit together with code 1 shows that the tool handled the signal and left by itself.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 1);
    const QByteArray err = cli.readAllStandardError();
    EXPECT_TRUE(err.contains("Cancelled.")) << err.toStdString();
    EXPECT_FALSE(err.contains("repeat the read")) << "the user stopped it: no advice";
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The terminal going away is Ctrl-C: the read ends cleanly with nothing saved.
TEST_F(CliCloneTest, AHangupCancelsTheReadCleanly) {
    Radio radio({"send", Q(folder.write("radio.rdf", document)), "--delay", "5000"});
    const auto out = folder.path("read.rdf");
    QProcess cli;
    cli.start(QStringLiteral(ZELMORA_CLI_PATH), {"read", "--port", radio.device, Q(out)});
    ASSERT_TRUE(cli.waitForStarted(5000));
    QByteArray err;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The output is gathered in err, so the phrase is found even when it arrives in two pieces,
    // and the text before the signal is still there for the failure message.
    while (!err.contains("Waiting for the radio") && std::chrono::steady_clock::now() < end) {
        cli.waitForReadyRead(100);
        err += cli.readAllStandardError();
    }
    ::kill(static_cast<pid_t>(cli.processId()), SIGHUP);
    ASSERT_TRUE(cli.waitForFinished(5000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "not killed by the signal";
    EXPECT_EQ(cli.exitCode(), 1);
    err += cli.readAllStandardError();
    EXPECT_TRUE(err.contains("Cancelled.")) << err.toStdString();
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A reader of the messages that goes away after the first line does not stop the write.
TEST_F(CliCloneTest, AClosedPipeOnTheMessagesDoesNotStopAWrite) {
    const auto in = folder.write("in.rdf", document);
    const auto got = folder.path("got.rdf");
    Radio radio({"receive", Q(got), "--delay", "0", "--timeout", "30"}); // paced: about 5 s
    QProcess shell;
    // head -1 exits after one line and closes its end of the pipe, so later messages of the tool
    // meet a broken pipe, which by default raises SIGPIPE and ends the process. 2>&1 puts standard
    // error into the same pipe.
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", QStringLiteral("'%1' write --port '%2' '%3' 2>&1 | head -1")
                           .arg(QStringLiteral(ZELMORA_CLI_PATH), radio.device, Q(in))});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(radio.process.waitForExit(), 0) << radio.process.standardError();
    const auto received = RdfFolder::load(got);
    ASSERT_TRUE(received.has_value()) << "the write went through to the end";
    EXPECT_TRUE(
        std::equal(document.image().begin(), document.image().end(), received->image().begin()));
}

// Nor does it stop a read before the image is saved.
TEST_F(CliCloneTest, AClosedPipeOnTheMessagesDoesNotStopAReadBeforeItSaves) {
    const auto out = folder.path("read.rdf");
    Radio radio(
        {"send", Q(folder.write("radio.rdf", document)), "--delay", "500", "--repeat", "2"});
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", QStringLiteral("'%1' read --port '%2' '%3' 2>&1 | head -1")
                           .arg(QStringLiteral(ZELMORA_CLI_PATH), radio.device, Q(out))});
    ASSERT_TRUE(shell.waitForFinished(30000));
    const auto saved = RdfFolder::load(out);
    ASSERT_TRUE(saved.has_value()) << "the read saved its image";
    EXPECT_TRUE(
        std::equal(document.image().begin(), document.image().end(), saved->image().begin()));
}

TEST_F(CliCloneTest, WriteGivesTheRadioTheImageAndTheTemplatesBytes) {
    RadioDocument templateDocument = test_support::PatternDocument(40);
    const auto in = folder.write("in.rdf", document);
    const auto templ = folder.write("template.rdf", templateDocument);
    struct Case {
        QStringList options;
        bool templated;
    };
    for (const Case& c : {Case{{}, false}, Case{{"--template", Q(templ)}, true}}) {
        const auto saved = folder.path(c.templated ? "got-templated.rdf" : "got.rdf");
        Radio radio({"receive", Q(saved), "--fast", "--delay", "0"});
        const CliRun run =
            RunCli(QStringList{"write", "--port", radio.device} + c.options + QStringList{Q(in)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(Contains(run.out, "download was successful")) << run.out;
        ASSERT_EQ(radio.process.waitForExit(), 0) << radio.process.standardError();
        const auto got = RdfFolder::load(saved);
        ASSERT_TRUE(got.has_value());
        for (std::size_t i = 0; i < kImageSize; ++i) {
            // With a template, bytes 0, 1, 776 and 777 come from it and the rest from the input
            // file. Without one the whole image must match the input.
            const bool fromTemplate = c.templated && (i == 0 || i == 1 || i == 776 || i == 777);
            ASSERT_EQ(got->image()[i],
                      fromTemplate ? templateDocument.image()[i] : document.image()[i])
                << "byte " << i << (c.templated ? " with template" : "");
        }
    }
}

// Without --template the newest read backup serves, as in the program's write dialog, and the
// tool says which file it took; --template still wins.
TEST_F(CliCloneTest, WriteWithoutTemplateTakesTheNewestReadBackupAndSaysSo) {
    RadioDocument backupDocument = test_support::PatternDocument(41);
    RadioDocument templateDocument = test_support::PatternDocument(40);
    // Built from XDG_DATA_HOME, which the tool has to see with the same value. The variable must
    // point at a folder meant for tests, because the backups folder below it is removed next.
    const std::filesystem::path backups =
        std::filesystem::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "zelmora" /
        "backups";
    std::filesystem::remove_all(backups); // reads of other tests in this process keep theirs
    std::filesystem::create_directories(backups);
    // The message must show the time held in this name: 140212 becomes 14:02, with the seconds
    // dropped.
    const auto backup = backups / "2026-12-31_140212_read.rdf";
    std::filesystem::copy_file(folder.write("backup.rdf", backupDocument), backup);
    const auto in = folder.write("in.rdf", document);
    const auto templ = folder.write("template.rdf", templateDocument);
    struct Case {
        QStringList options;
        const RadioDocument* bytesFrom;
        bool named;
    };
    for (const Case& c : {Case{{}, &backupDocument, true},
                          Case{{"--template", Q(templ)}, &templateDocument, false}}) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const auto saved = folder.path("got.rdf");
        // Both rounds store to got.rdf, so the first round's file is removed; otherwise it could
        // pass for the second's result.
        std::filesystem::remove(saved);
        Radio radio({"receive", Q(saved), "--fast", "--delay", "0"});
        const CliRun run = RunCli(QStringList{"write", "--port", radio.device, "--no-backup"} +
                                  c.options + QStringList{Q(in)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Compares against named, so the same check demands the line in the first round and its
        // absence in the second.
        EXPECT_EQ(Contains(run.err, "Template: read from the radio on 2026-12-31 14:02 (" +
                                        backup.string() + ")\n"),
                  c.named)
            << run.err;
        ASSERT_EQ(radio.process.waitForExit(), 0) << radio.process.standardError();
        const auto got = RdfFolder::load(saved);
        ASSERT_TRUE(got.has_value());
        for (std::size_t i : {0, 1, 776, 777}) {
            EXPECT_EQ(got->image()[i], c.bytesFrom->image()[i]) << "byte " << i;
        }
        // Byte 2 lies outside the four template bytes and must still be the input's, so the
        // template was not taken whole.
        EXPECT_EQ(got->image()[2], document.image()[2]);
    }
    // A template named but gone is an error, not a reason to take the backup's bytes.
    const auto gone = folder.path("gone.rdf");
    // The backup is still in its folder at this point, so a tool that fell back to it would have a
    // file to take.
    const CliRun run = RunCli({"write", "--port", "/dev/null", "--template", Q(gone), Q(in)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, "Cannot open file:\n" + gone.string())) << run.err;
    EXPECT_FALSE(Contains(run.err, "Template: ")) << run.err;
}

TEST_F(CliCloneTest, WriteWithoutAWholeEchoIsASendDataError) {
    const auto in = folder.write("in.rdf", document);
    for (const QStringList& fault : {QStringList{"--no-echo"}, {"--echo-stop-after", "500"}}) {
        Radio radio(QStringList{"receive", Q(folder.path("got.rdf")), "--fast", "--delay", "0"} +
                    fault);
        const CliRun run = RunCli({"write", "--port", radio.device, Q(in)});
        EXPECT_EQ(run.exitCode, 1) << fault.join(' ').toStdString();
        EXPECT_TRUE(Contains(run.err, "Send data error")) << run.err;
        EXPECT_TRUE(Contains(run.err, "The write did not complete.")) << run.err;
    }
}

TEST_F(CliCloneTest, RefusalsBeforeAnyTransfer) {
    const auto existing = folder.write("existing.rdf", document);
    const auto out = folder.path("new.rdf");
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 2 means the command line itself is wrong, 1 that a file or port is refused.
    // Several cases combine a bad port with a bad file, and the file's message must appear even
    // so: an existing output or a missing input or template is reported without a working port.
    const Case cases[] = {
        {{"read", Q(out)}, 2, "no port named"},
        {{"read", "--port", "/dev/zelmora-no-such-port", Q(out)},
         1,
         "/dev/zelmora-no-such-port: Unsupported device."},
        {{"read", "--port", "/dev/zelmora-no-such-port", Q(existing)}, 1, "File already exists"},
        {{"read", "--port", "/dev/null", "--wait", "0", Q(out)}, 2, "--wait"},
        {{"write", "--port", "/dev/zelmora-no-such-port"}, 2, "no file named"},
        {{"write", "--port", "/dev/zelmora-no-such-port", Q(folder.path("missing.rdf"))},
         1,
         "Cannot open file"},
        {{"write", "--port", "/dev/zelmora-no-such-port", "--template",
          Q(folder.path("missing.rdf")), Q(existing)},
         1,
         "Cannot open file"},
        // A port name that is wrong says what is there instead, for each clone command.
        {{"read", "--port", "/dev/zelmora-no-such-port", Q(out)},
         1,
         "There is no device /dev/zelmora-no-such-port."},
        {{"write", "--port", Q(existing), Q(existing)},
         1,
         Q(existing).toStdString() + " is not a serial device."},
        {{"verify", "--port", Q(folder.path("")), Q(existing)},
         1,
         Q(folder.path("")).toStdString() + " is not a serial device."},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace zelmora::cli
