// How zelmora-cli reads its command line, the same for every command: values after '=' or in
// the next argument whatever they look like, '--', '-' for standard input and output, and the
// usage errors of a line that does not read.

#include "model/channel_numbering.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "tests/cli/cli_runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A load that fails is recorded as a test failure but does not stop the test, because a function
// that returns a value can't use the ASSERT macros. The caller then gets the document in whatever
// state the load left it.
zelmora::RadioDocument Load(const QString& path) {
    zelmora::RadioDocument document;
    zelmora::CollectingMessageSink sink;
    EXPECT_TRUE(zelmora::LoadRadioDataFile(sink, document, path.toStdString()));
    return document;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Gives each test its own temporary folder holding a new radio.rdf. Tests that go through several
// cases share that file between them, so a change one case makes is seen by the next.
class CliOptions : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first RunCli: the child process takes its environment from this one
        // when it starts. The setting is process-wide and stays in place after the test ends,
        // until the next SetUp overwrites it.
        qputenv("ZELMORA_PROFILE", dir_.filePath("zelmora.ini").toUtf8());
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // radio.rdf.
        ASSERT_EQ(RunCli({"new", file_}).exitCode, 0);
    }
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    // Runs in the test's folder, so a relative name such as "-" or "--help" lands there.
    CliRun run(QStringList args, const std::string& input = {}) const {
        // The list was passed by value, so filling in the placeholder leaves the caller's case
        // table untouched. An argument without {file} goes through as written, and a relative name
        // in it is resolved against the test's folder.
        for (QString& arg : args) {
            arg.replace(QStringLiteral("{file}"), file_);
        }
        // Standard input is supplied even when the input is empty. The runner then closes the
        // pipe, so a command that reads '-' meets the end of its input instead of waiting for the
        // timeout.
        return RunCliWithInput(args, input, dir_.path());
    }

    // Must be declared before file_, whose initializer calls dir_.filePath(); members are
    // initialized in the order of their declaration.
    QTemporaryDir dir_;
    QString file_ = dir_.filePath("radio.rdf");
};

// Each line must exit with 2, name its problem after the command's name, show that command's usage
// and leave radio.rdf byte for byte as it was.
TEST_F(CliOptions, ALineThatDoesNotReadIsAUsageErrorAndChangesNothing) {
    struct Case {
        QStringList args;
        // Matched as a part of the error text, so a case may give just the start of a longer
        // message, as the shorter standard output cases do.
        const char* problem;
    };
    const Case cases[] = {
        {{"edit", "{file}", "5", "--colour", "red"}, "unknown option '--colour'"},
        {{"edit", "{file}", "5", "--colour=red"}, "unknown option '--colour'"},
        {{"edit", "{file}", "5", "-x"}, "unknown option '-x'"},
        {{"edit", "{file}", "5", "--force=yes"}, "--force takes no value"},
        {{"edit", "{file}", "5", "--comment"}, "--comment needs a value"},
        {{"edit", "{file}", "5", "--output"}, "--output needs a file name"},
        {{"read", "--port"}, "--port needs a value"},
        {{"edit", "{file}", "5", "--rx", "146.5", "--rx=147.0"}, "--rx is given twice"},
        // A value is the argument after its option whatever it looks like: each option's own
        // check refuses one that is not its kind of value.
        {{"edit", "{file}", "5", "--output", "--force"},
         "--output takes a file name, not '--force' (for a file of that name write ./--force)"},
        {{"print", "{file}", "--pdf", "--copies", "2"}, "--pdf takes a file name, not '--copies'"},
        {{"read", "--port", "/dev/null", "--trace", "-t", "out.rdf"},
         "--trace takes a file name, not '-t'"},
        {{"import", "{file}", "in.csv", "--start", "--skip-bad"},
         "--start takes a memory 1 to 70, not '--skip-bad'"},
        {{"edit", "{file}", "5", "--offset", "--rx"}, "--offset takes none, minus, plus or tx"},
        {{"print", "{file}", "--pdf", "out.pdf", "--copies", "--copies"},
         "--copies takes a number from 1 to 999"},
        // After "--" an option is an operand.
        {{"edit", "{file}", "5", "--", "--rx", "146.5"}, "too many arguments"},
        // No radio data file goes to standard output.
        {{"new", "-"}, "a radio data file is not written to standard output ('-'): name a file"},
        {{"edit", "{file}", "5", "--rx", "146.5", "--output=-"},
         "a radio data file is not written to standard output"},
        {{"banks", "{file}", "--set", "70", "--output", "-"},
         "a radio data file is not written to standard output"},
        {{"read", "--port", "/dev/null", "-"},
         "a radio data file is not written to standard output"},
        {{"print", "{file}", "--pdf", "-"}, "--pdf writes a file, not standard output ('-')"},
        // Nor does a trace, and no file is named by nothing.
        {{"write", "--port", "/dev/null", "--trace", "-", "{file}"},
         "--trace writes a file, not standard output ('-')"},
        {{"verify", "--port", "/dev/null", "--template", "-", "{file}"},
         "--template takes a file name, not '-'"},
        {{"edit", "{file}", "5", "--rx", "146.5", "--output="}, "--output needs a file name"},
        {{"write", "--port", "/dev/null", "--template", "", "{file}"},
         "--template needs a file name"},
        {{"print", "{file}", "--pdf="}, "--pdf needs a file name"},
        {{"list", "{file}", "--output", ""}, "--output needs a file name"},
    };
    // Read once before the loop and compared after each run, so a case that changes the file is
    // reported under its own trace, as are the cases after it.
    const std::string before = ReadAll(file_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun ran = run(c.args);
        EXPECT_EQ(ran.exitCode, 2);
        // The first argument is the command, and both expected texts are built from it: {"read",
        // "--port"} must give "zelmora-cli read: --port needs a value" and "Usage: zelmora-cli
        // read".
        const std::string command = c.args.front().toStdString();
        EXPECT_TRUE(Contains(ran.err, "zelmora-cli " + command + ": " + c.problem)) << ran.err;
        EXPECT_TRUE(Contains(ran.err, "Usage: zelmora-cli " + command)) << ran.err;
        EXPECT_EQ(ReadAll(file_), before);
    }
    // Catches stray output that the byte comparison can't see. The runs work in this folder, so a
    // refused line that still created out.rdf, or a file called "--force" or "-", would show up as
    // a second entry.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList({"radio.rdf"}));
}

// --help asks for the usage where an option may stand, even after a problem; as the value of
// an option, or after "--", it is an argument like any other.
TEST_F(CliOptions, HelpIsAnOptionOnlyWhereAnOptionMayStand) {
    // Both texts are looked for as parts of their stream, not compared with the whole of it.
    struct Case {
        QStringList args;
        int exitCode;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"edit", "{file}", "5", "--help"}, 0, "Usage: zelmora-cli edit", ""},
        {{"edit", "--colour", "--help"}, 0, "Usage: zelmora-cli edit", ""},
        {{"import", "-h"}, 0, "Usage: zelmora-cli import", ""},
        {{"check", "--", "--help"}, 1, "", "Cannot open file:\n--help\n"},
        {{"edit", "{file}", "5", "--rx", "146.5", "--comment", "--help"}, 0, "1-05: stored in", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun ran = run(c.args);
        EXPECT_EQ(ran.exitCode, c.exitCode) << ran.err;
        EXPECT_TRUE(Contains(ran.out, c.out)) << ran.out;
        EXPECT_TRUE(Contains(ran.err, c.err)) << ran.err;
    }
    // Only the last case stores anything, with --help as the value of --comment. Comments are
    // indexed from 0, so memory 5 of the command line is index 4 here.
    EXPECT_EQ(Load(file_).channelComment(4), "--help");
}

// Each way of writing the same line gives the same file.
TEST_F(CliOptions, EqualsSignsAndTheEndOfOptionsGiveTheSameResult) {
    // The three forms differ only in syntax: values in the next argument, values after '=', and
    // options placed before the operands with "--" between them. OUT stands for a file name that
    // is filled in for each form.
    const QStringList forms[] = {
        {"edit", "{file}", "5", "--rx", "146.94", "--offset", "minus", "--comment", "-net-",
         "--output", "OUT"},
        {"edit", "{file}", "5", "--rx=146.94", "--offset=minus", "--comment=-net-", "--output=OUT"},
        {"edit", "--output", "OUT", "--comment", "-net-", "--rx", "146.94", "--offset", "minus",
         "--", "{file}", "5"},
    };
    std::string first;
    int n = 0;
    for (QStringList form : forms) {
        SCOPED_TRACE(form.join(' ').toStdString());
        // Each form writes to a file of its own, out1.rdf to out3.rdf, so none meets the output of
        // an earlier one, and radio.rdf stays the common starting point.
        const QString out = path(("out" + std::to_string(++n) + ".rdf").c_str());
        // Replaces inside strings as well, which "--output=OUT" needs. The match is
        // case-sensitive, so the option name "--output" is left alone. {file} is still in the list
        // here and is filled in by run().
        form.replaceInStrings(QStringLiteral("OUT"), out);
        const CliRun ran = run(form);
        ASSERT_EQ(ran.exitCode, 0) << ran.err;
        const std::string written = ReadAll(out);
        // Only the first result is decoded and checked for its values. The later ones need no more
        // than the byte comparison below, since equal bytes mean equal contents.
        if (first.empty()) {
            first = written;
            const zelmora::RadioDocument document = Load(out);
            // Frequencies are held in units of 10 Hz: 146.94 MHz is 146940000 Hz, stored as
            // 14694000. ChannelAt takes the memory number as typed, 5, while channelComment counts
            // from 0.
            EXPECT_EQ(zelmora::ChannelAt(document, 5)->rxFrequency(), 14694000);
            EXPECT_EQ(document.channelComment(4), "-net-");
        }
        EXPECT_EQ(written, first);
    }
}

// One CSV, exported to standard output, is imported twice, through a pipe and from a file. Both
// imports start from the same radio.rdf and write elsewhere, so their results can be compared byte
// for byte.
TEST_F(CliOptions, ImportReadsStandardInputFromADash) {
    const QString source = path("source.rdf");
    ASSERT_EQ(run({"new", source}).exitCode, 0);
    ASSERT_EQ(run({"edit", source, "7", "--rx", "446.0", "--alpha", "SIMP"}).exitCode, 0);
    const CliRun csv = run({"export", source, "-"});
    ASSERT_EQ(csv.exitCode, 0);

    const CliRun piped = run({"import", "{file}", "-", "--output", path("piped.rdf")}, csv.out);
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    WriteAll(path("in.csv"), csv.out);
    ASSERT_EQ(run({"import", "{file}", path("in.csv"), "--output", path("read.rdf")}).exitCode, 0);
    EXPECT_EQ(ReadAll(path("piped.rdf")), ReadAll(path("read.rdf")));
    // Shows that the import really stored the row, which two equal files alone would not prove.
    // The four letters given to --alpha read back with a trailing blank, as five characters.
    EXPECT_EQ(zelmora::ChannelAt(Load(path("piped.rdf")), 7)->alphaTag(), "SIMP ");

    // The header counts as row 1, so the bad frequency in the first data line is reported as row
    // 2. The exit code is 1 and not 2: the command line itself reads well, and it is the data that
    // fails.
    const CliRun bad = run({"import", "{file}", "-"}, "Location,Frequency\n7,abc\n");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(Contains(bad.err, "row 2, Frequency:")) << bad.err;
}

// dump, list, show and diff print to standard output, to --output - too, or into a file that
// an existing one is replaced by only with --force.
TEST_F(CliOptions, ListingsGoToStandardOutputOrAFile) {
    // The second file differs from radio.rdf in memory 3, so that diff has something to list.
    const QString other = path("other.rdf");
    ASSERT_EQ(run({"new", other}).exitCode, 0);
    ASSERT_EQ(run({"edit", other, "3", "--rx", "145.5"}).exitCode, 0);
    struct Case {
        QStringList args;
        int exitCode;
    };
    // The exit code is the one the command gives with its listing: diff returns 1 here because the
    // two files differ, and that is no failure.
    const Case cases[] = {
        {{"dump", "{file}"}, 0},
        {{"list", "{file}"}, 0},
        {{"show", "{file}", "banks"}, 0},
        {{"diff", "{file}", other}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun plain = run(c.args);
        ASSERT_EQ(plain.exitCode, c.exitCode) << plain.err;
        ASSERT_FALSE(plain.out.empty());
        // The plain run is the reference for the rest of the loop: the same listing must come out
        // with --output - and in the file.
        EXPECT_EQ(run(c.args + QStringList{"--output", "-"}).out, plain.out);

        const QString listing = path("listing.txt");
        // The case before left its listing behind, and without --force the next run would be
        // refused because of it.
        QFile::remove(listing);
        const CliRun toFile = run(c.args + QStringList{"--output=" + listing});
        // Sending the listing to a file must not change the exit code, so diff still tells by its
        // 1 that the files differ.
        EXPECT_EQ(toFile.exitCode, c.exitCode) << toFile.err;
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(ReadAll(listing), plain.out);

        WriteAll(listing, "keep me");
        const CliRun refused = run(c.args + QStringList{"--output", listing});
        // For diff, 1 already means that the files differ, so a refused output has to be 2 to be
        // told apart. The other three commands give 1.
        EXPECT_EQ(refused.exitCode, c.args.front() == "diff" ? 2 : 1);
        EXPECT_TRUE(Contains(refused.err, "File already exists")) << refused.err;
        EXPECT_EQ(ReadAll(listing), "keep me");
        EXPECT_EQ(run(c.args + QStringList{"--output", listing, "--force"}).exitCode, c.exitCode);
        EXPECT_EQ(ReadAll(listing), plain.out);
    }
}

// A listing or an export never replaces a radio data file it reads, not even with --force,
// however the name is written.
TEST_F(CliOptions, AListingOrExportNeverReplacesItsOwnInput) {
    const QString other = path("other.rdf");
    ASSERT_EQ(run({"new", other}).exitCode, 0);
    ASSERT_EQ(run({"edit", other, "3", "--rx", "145.5"}).exitCode, 0);
    struct Case {
        QStringList args;
        const char* message;
    };
    // The same file is named in different ways: by the same absolute path twice, by a relative
    // input and an absolute output, with a leading "./", and the other way round for export. The
    // relative names refer to these files because run() works in the test's folder.
    const Case cases[] = {
        {{"diff", "{file}", other, "--output", "{file}", "--force"},
         "is the file being read; the listing would replace it"},
        {{"diff", "{file}", "other.rdf", "--output", other, "--force"},
         "is the file being read; the listing would replace it"},
        {{"list", "radio.rdf", "--output", "./radio.rdf", "--force"},
         "zelmora-cli: ./radio.rdf is the file being read; the listing would replace it"},
        {{"export", "{file}", "radio.rdf", "--force"},
         "zelmora-cli export: radio.rdf is the file being exported; the CSV would replace it"},
    };
    // Both files are kept for comparison, since the output of a case may be either one: the second
    // case aims at other.rdf, the rest at radio.rdf.
    const std::string file = ReadAll(file_);
    const std::string otherBefore = ReadAll(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun ran = run(c.args);
        // Any code but 0 will do here; the message below is what ties the refusal to its reason.
        EXPECT_NE(ran.exitCode, 0);
        EXPECT_TRUE(Contains(ran.err, c.message)) << ran.err;
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ReadAll(file_), file);
        EXPECT_EQ(ReadAll(other), otherBefore);
    }
}

} // namespace

// The usage lines are written from the option declarations; scripts rely on the syntax they
// show, so each command's synopsis is pinned here (continuation lines joined).
TEST(CliUsage, TheSynopsisOfEachCommand) {
    const std::pair<const char*, const char*> cases[] = {
        {"banks", "zelmora-cli banks FILE.rdf | zelmora-cli banks FILE.rdf --set N1[,N2,...,N7] "
                  "[--output OUT.rdf] [--force]"},
        {"check", "zelmora-cli check FILE.rdf"},
        {"compare", "zelmora-cli compare CURRENT.rdf REFERENCE.rdf"},
        {"diff", "zelmora-cli diff A.rdf B.rdf [--output FILE] [--force]"},
        {"dump", "zelmora-cli dump FILE.rdf [--output FILE] [--force]"},
        {"edit", "zelmora-cli edit FILE.rdf CHANNEL [field options] [--output OUT.rdf] [--force]"},
        {"export", "zelmora-cli export FILE.rdf OUT.csv [--force] [--extended]"},
        {"import", "zelmora-cli import FILE.rdf IN.csv [--start N] [--skip-bad] [--output OUT.rdf] "
                   "[--force] [--by-location] [--scan-limits] [--dry-run]"},
        {"list", "zelmora-cli list FILE.rdf [--output FILE] [--force]"},
        {"merge", "zelmora-cli merge DEST.rdf SOURCE.rdf [--start N] [--key TEXT] [--ham-only] "
                  "[--overwrite] [--output OUT.rdf] [--force]"},
        {"new", "zelmora-cli new [--force] FILE.rdf"},
        {"print", "zelmora-cli print FILE.rdf --pdf OUT.pdf [--copies N] [--table]"},
        {"read", "zelmora-cli read --port DEVICE [--wait SECONDS] [--force] [--trace FILE] "
                 "[--accept-damaged] [--twice] [--no-backup] OUT.rdf"},
        {"show", "zelmora-cli show FILE.rdf [SECTION] [--output FILE] [--force]"},
        {"verify", "zelmora-cli verify --port DEVICE [--template TEMPLATE.rdf] [--wait SECONDS] "
                   "[--trace FILE] [--force] FILE.rdf"},
        {"write", "zelmora-cli write --port DEVICE [--template TEMPLATE.rdf] [--trace FILE] "
                  "[--force] [--accept-damaged] [--no-backup] IN.rdf"},
    };
    for (const auto& [command, synopsis] : cases) {
        SCOPED_TRACE(command);
        const CliRun help = RunCli({command, "--help"});
        ASSERT_EQ(help.exitCode, 0);
        // Rebuilds the synopsis from the wrapped help text, so that the table above doesn't depend
        // on where the lines are broken.
        std::string joined;
        for (const std::string& line : Lines(help.out)) {
            // A form starts after "Usage: " or, for a further form, after seven blanks, which is
            // the width of "Usage: ", so that the program names stand under each other.
            const bool form = line.starts_with("Usage: ") || line.starts_with("       zelmora-cli");
            // A continuation is indented by at least twelve blanks. A further form has only seven
            // before its name, so the two can't be confused.
            const bool goesOn = !joined.empty() && line.starts_with("            ");
            if (!form && !goesOn) {
                // The first line that is neither one ends the synopsis; the rest of the help is
                // not compared.
                break;
            }
            // For a form the search starts at index 6, just past the colon of "Usage:". In a
            // further form that index is the last of its seven blanks, so both give text that
            // starts at "zelmora-cli".
            const std::string text = line.substr(line.find_first_not_of(' ', form ? 6 : 0));
            // Forms are joined by " | " and continuations by one blank, so the two forms of banks
            // become "zelmora-cli banks FILE.rdf | zelmora-cli banks FILE.rdf --set ...".
            joined += (joined.empty() ? "" : form ? " | " : " ") + text;
        }
        EXPECT_EQ(joined, synopsis);
        // The width limit holds for the whole help text, not just for the synopsis lines read
        // above.
        for (const std::string& line : Lines(help.out)) {
            EXPECT_LE(line.size(), 90u) << line;
        }
    }
}
