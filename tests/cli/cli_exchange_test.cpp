// zelmora-cli export, import and diff as a script runs them: real files, exit codes, the
// refusals on standard error.

#include "tests/cli/cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Passes memories through CSV text and back and compares radio files, running the tool once for
// every step. SetUp makes a file with memory 5 filled in, so an export has a known row and an
// import has a file to change. Imports that succeed write to a second file, which leaves the
// original for diff to compare with. For diff, exit code 0 means no difference, 1 a difference and
// 2 a failure such as a missing file.
class CliExchange : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ZELMORA_PROFILE", dir_.filePath("zelmora.ini").toUtf8());
        ASSERT_EQ(RunCli({"new", file_}).exitCode, 0);
        ASSERT_EQ(
            RunCli({"edit", file_, "5", "--rx", "146.94", "--offset", "minus", "--alpha", "RPT"})
                .exitCode,
            0);
    }
    QString path(const char* name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QString file_ = dir_.filePath("radio.rdf");
};

TEST_F(CliExchange, ExportWritesToStandardOutputOrAFileItMayReplace) {
    const CliRun out = RunCli({"export", file_, "-"});
    EXPECT_EQ(out.exitCode, 0);
    const auto lines = Lines(out.out);
    // Guards the indexes below. Memory 5 is the third line, after the header and one other row;
    // the 600 kHz shift that came with minus appears as 0.600000.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 24), "Location,Name,Frequency,");
    EXPECT_EQ(lines[2].substr(0, 31), "5,RPT,146.940000,-,0.600000,,88");

    const QString csv = path("out.csv");
    EXPECT_EQ(RunCli({"export", file_, csv}).exitCode, 0);
    EXPECT_EQ(ReadAll(csv), out.out);
    const CliRun again = RunCli({"export", file_, csv});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(RunCli({"export", file_, csv, "--force"}).exitCode, 0);
    EXPECT_NE(RunCli({"export", "--help"}).out.find("--extended"), std::string::npos);
}

TEST_F(CliExchange, ImportRefusesRowsByLineAndColumnAndWritesNothingWithoutSkipBad) {
    const QString csv = path("in.csv");
    // The blank line is counted: the refused record is the second with data but is reported as row
    // 4. Row 2 is only warned about, as NFM is stored as FM, yet without --skip-bad the refused
    // row stops the whole import.
    WriteAll(csv, "Location,Frequency,Duplex,Mode\r\n"
                  "7,147.0,,NFM\r\n"
                  "\r\n"
                  "8,146.52,off,FM\r\n");
    const std::string before = ReadAll(file_);
    const CliRun refused = RunCli({"import", file_, csv});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("row 4, Duplex: the radio has no transmit inhibit\n"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(ReadAll(file_), before);

    const QString out = path("out.rdf");
    const CliRun skipped = RunCli({"import", file_, csv, "--skip-bad", "--output", out});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    EXPECT_NE(skipped.err.find("warning: NFM stored as FM: row 2\n"), std::string::npos)
        << skipped.err;
    EXPECT_EQ(ReadAll(file_), before);
    const CliRun diff = RunCli({"diff", file_, out});
    EXPECT_EQ(diff.exitCode, 1);
    EXPECT_NE(diff.out.find("1-07 receive frequency: 145.000 -> 147.000\n"), std::string::npos)
        << diff.out;
    // Refused this time because out.rdf now exists and --force is not given.
    EXPECT_EQ(RunCli({"import", file_, csv, "--skip-bad", "--output", out}).exitCode, 1);

    // Every row refused: nothing to write, and the summary says why.
    WriteAll(csv, "Location,Frequency,Duplex\n8,146.52,off\n");
    const CliRun none = RunCli({"import", file_, csv, "--skip-bad"});
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "0 channel(s) read, 1 row(s) refused, no change, nothing written\n");
    EXPECT_EQ(ReadAll(file_), before);
}

TEST_F(CliExchange, ImportFromAStartMemoryAndDiffExitCodes) {
    const QString csv = path("in.csv");
    WriteAll(csv, "Frequency,Name\n146.52,A\n146.54,B\n");
    EXPECT_EQ(RunCli({"import", file_, csv, "--start", "0"}).exitCode, 2);
    const QString out = path("out.rdf");
    // Two rows from memory 69 fill 69 and 70. With banks of ten, memory 70 is the tenth of bank 7,
    // printed as 7-10.
    EXPECT_EQ(RunCli({"import", file_, csv, "--start", "69", "--output", out}).exitCode, 0);
    const CliRun diff = RunCli({"diff", file_, out});
    EXPECT_EQ(diff.exitCode, 1);
    EXPECT_NE(diff.out.find("7-10 alpha tag:"), std::string::npos) << diff.out;
    EXPECT_EQ(RunCli({"diff", file_, file_}).exitCode, 0);
    EXPECT_EQ(RunCli({"diff", file_, file_}).out, "");
    EXPECT_EQ(RunCli({"diff", file_, path("missing.rdf")}).exitCode, 2);
}

// A published list: Locations from 0 and past 80, long names, a 6.25 kHz step, a frequency
// outside the bands. The dry run names each row's fate and writes nothing; the warnings come
// one line for each kind.
TEST_F(CliExchange, ImportDryRunPrintsEachRowsFateAndGroupsTheWarnings) {
    const QString csv = path("list.csv");
    std::string text = "Location,Name,Frequency,Duplex,Offset,TStep\r\n";
    // Writes rows 2 to 15 with Locations 0, 7, 14 up to 91 and frequencies 146.520 to 146.715.
    // Locations 0, 84 and 91, like 99 and 100 below, are no memory numbers, as those run from 1 to
    // 80.
    for (int i = 0; i < 14; ++i) {
        text += std::to_string(i * 7) + ",Repeater " + std::to_string(i) + ",146." +
                std::to_string(520 + i * 15) + ",,0.600000,5.00\r\n";
    }
    text += "99,Six,462.5625,,,6.25\r\n100,Low,52.525,,,5.00\r\n";
    WriteAll(csv, text);
    const std::string before = ReadAll(file_);
    // Without --by-location the rows are placed one after another from memory 1: row 2 goes to
    // memory 1 and row 16 to memory 15. Row 17 is outside the bands, which leaves 15 rows imported
    // and 1 refused.
    const CliRun dry = RunCli({"import", file_, csv, "--dry-run", "--skip-bad"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(ReadAll(file_), before);
    EXPECT_NE(dry.out.find("row 2: memory 1 (1-01); Name: 'Repeater 0' is cut to 'Repea'\n"),
              std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find("row 16: memory 15 (2-05)"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("row 17: refused, Frequency: 52.525 MHz is outside the radio's bands "
                           "(110-180, 300-520 and 800-999 MHz)\n"),
              std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find("15 row(s) would be imported, 1 refused; dry run, nothing written\n"),
              std::string::npos)
        << dry.out;
    // Fourteen names are cut, but the line lists ten row numbers and then gives the total.
    EXPECT_NE(dry.err.find("warning: Name cut to 5 characters: rows 2, 3, 4, 5, 6, 7, 8, 9, 10, "
                           "11 ... (14 rows)\n"),
              std::string::npos)
        << dry.err;
    EXPECT_NE(dry.err.find("warning: Tune step the radio lacks replaced: row 16\n"),
              std::string::npos)
        << dry.err;
    // Without --skip-bad the import would write nothing, and the dry run exits as it would.
    EXPECT_EQ(RunCli({"import", file_, csv, "--dry-run"}).exitCode, 1);
    EXPECT_EQ(ReadAll(file_), before);

    // By Location, the rows that name no memory are refused instead.
    const CliRun byLocation = RunCli({"import", file_, csv, "--dry-run", "--by-location"});
    // Location 0 in row 2 is now taken at its word and refused; row 3 with Location 7 goes to
    // memory 7.
    EXPECT_NE(byLocation.out.find("row 2: refused, Location: '0' is not a channel number 1 to 80"),
              std::string::npos)
        << byLocation.out;
    EXPECT_NE(byLocation.out.find("row 3: memory 7 (1-07)"), std::string::npos);
    // Both options decide where rows go, so giving them together is a usage error.
    EXPECT_EQ(RunCli({"import", file_, csv, "--by-location", "--start", "3"}).exitCode, 2);
}

// A frequency outside the radio's bands is taken by edit and import alike with
// --allow-any-frequency, or when the profile's AllowAnyFrequency setting is on.
TEST_F(CliExchange, AnyFrequencyByTheOptionOrTheProfileSetting) {
    const QString csv = path("low.csv");
    WriteAll(csv, "Location,Frequency\n9,52.525\n");
    const QString profile = path("zelmora.ini");
    struct Case {
        const char* name;
        bool option;
        const char* profileText;
        int exitCode;
    };
    // The option case has an empty profile, so the option alone must do it; the setting case
    // passes no option.
    const Case cases[] = {
        {"neither", false, "[Zelmora]\nAllowAnyFrequency=0\n", 1},
        {"the option", true, "", 0},
        {"the setting", false, "[Zelmora]\nAllowAnyFrequency=1\n", 0},
    };
    for (const Case& c : cases) {
        for (const bool importing : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (importing ? ", import" : ", edit"));
            WriteAll(profile, c.profileText);
            const QString out = path("out.rdf");
            // Removed for each run: a file left from the one before would be refused as existing
            // output and would spoil the check that a refused run writes none.
            QFile::remove(out);
            QStringList args = importing ? QStringList{"import", file_, csv}
                                         : QStringList{"edit", file_, "9", "--rx", "52.525"};
            args << "--output" << out;
            if (c.option) {
                args << "--allow-any-frequency";
            }
            const CliRun run = RunCli(args);
            EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
            EXPECT_EQ(QFile::exists(out), c.exitCode == 0);
        }
    }
}

// A dry run writes nothing, so it neither waits for nor is refused by a program changing the
// file meanwhile.
TEST_F(CliExchange, ImportDryRunDoesNotWaitForAFileBeingChanged) {
    const QString csv = path("one.csv");
    WriteAll(csv, "Location,Frequency\n7,146.52\n");
    const int fd = ::open(file_.toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The lock is held until after the run. Had the tool waited for it, the wait would have ended
    // in a refusal; empty standard error shows that it did not even complain.
    const CliRun dry = RunCli({"import", file_, csv, "--dry-run"});
    ::close(fd);
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.err, "");
    EXPECT_NE(dry.out.find("row 2: memory 7 (1-07)"), std::string::npos) << dry.out;
}

} // namespace
