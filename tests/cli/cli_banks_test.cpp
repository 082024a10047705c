// zelmora-cli banks, run as a script runs it: the real executable on real files.

#include "model/bank_table.h"
#include "model/rdf_file.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/bank_allocation_cases.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the banks command of zelmora-cli as a separate process and judges it by exit code, printed
// text and the bytes left on disk. Each test starts from a fresh radio file that SetUp makes with
// the new command, so a failure there stops the test before its body. Exit code 0 is success, 1 a
// refused change and 2 a usage error.
class CliBanks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(RunCli({"new", file_}).exitCode, 0); }
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // Declared before file_, whose initializer asks dir_ for a path; members are built in this
    // order.
    QTemporaryDir dir_;
    QString file_ = dir_.filePath("radio.rdf");
};

TEST_F(CliBanks, ShowsOneLinePerBankInUse) {
    ASSERT_EQ(RunCli({"banks", file_, "--set", "10,20,40"}).exitCode, 0);
    const CliRun run = RunCli({"banks", file_});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Bank 1: 1-01 to 1-10 (10 memories)\n"
                       "Bank 2: 2-01 to 2-20 (20 memories)\n"
                       "Bank 3: 3-01 to 3-40 (40 memories)\n");
}

TEST_F(CliBanks, RefusedAllocationsWriteNothing) {
    // The dialog's own cases: the adjusted fields (where adjusted) and the message, on stderr.
    const std::string before = ReadAll(file_);
    for (const zelmora::testing::BankRefusal& c : zelmora::testing::BankRefusals()) {
        SCOPED_TRACE(c.typed);
        const CliRun run = RunCli({"banks", file_, "--set", c.typed});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, (c.adjustedTo ? std::string(c.adjustedTo) + "\n" : std::string()) +
                               c.message + "\n");
        // Compared inside the loop, so a write by one refused case is reported under that case's
        // own trace.
        EXPECT_EQ(ReadAll(file_), before);
    }
}

TEST_F(CliBanks, AChangeIsStoredAsTheDialogStoresIt) {
    const QString out = path("out.rdf");
    const CliRun run = RunCli({"banks", file_, "--set", "35,35", "--output", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    zelmora::RadioDocument document;
    zelmora::CollectingMessageSink sink;
    ASSERT_TRUE(zelmora::LoadRadioDataFile(sink, document, out.toStdString()));
    // Banks count from 0 here: sizes 35,35 give banks 0 and 1, so the last bank is 1.
    EXPECT_EQ(zelmora::LastBank(document), 1);
    EXPECT_EQ(zelmora::BankSize(document, 0), 35);
    EXPECT_EQ(zelmora::BankSize(document, 1), 35);
    EXPECT_EQ(zelmora::CurrentBank(document), 0);

    // The same allocation again writes nothing, and an existing OUT needs --force.
    const std::string written = ReadAll(out);
    // No --output here: out.rdf is both input and target, and its existence needs no --force.
    const CliRun again = RunCli({"banks", out, "--set", "35,35"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(ReadAll(out), written);
    // A single size of 70 differs from what out.rdf holds, so this is a real change, stopped by
    // the existing file.
    EXPECT_EQ(RunCli({"banks", file_, "--set", "70", "--output", out}).exitCode, 1);
    EXPECT_EQ(RunCli({"banks", file_, "--set", "70", "--output", out, "--force"}).exitCode, 0);
}

TEST_F(CliBanks, UsageErrors) {
    for (const QStringList& args :
         {QStringList{"banks"}, QStringList{"banks", "a", "b"}, QStringList{"banks", "a", "--set"},
          QStringList{"banks", "a", "--set", "1,2,3,4,5,6,7,8"},
          QStringList{"banks", "a", "--output", "b"}}) {
        EXPECT_EQ(RunCli(args).exitCode, 2) << args.join(' ').toStdString();
    }
}

} // namespace
