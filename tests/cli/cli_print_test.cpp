// zelmora-cli print: a real PDF, read back with poppler's tools where they are installed.

#include "channels/channel_table_print.h"
#include "model/path_text.h"
#include "model/rdf_file.h"
#include "tests/cli/cli_runner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string Tool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
}

class CliPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(RunCli({"new", file_}).exitCode, 0);
        ASSERT_EQ(RunCli({"edit", file_, "5", "--rx", "146.52", "--comment", "club"}).exitCode, 0);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        }
    }
    QTemporaryDir dir_;
    QString file_ = dir_.filePath("radio.rdf");
    QString pdf_ = dir_.filePath("out.pdf");
};

TEST_F(CliPrint, EachCopyIsTheListingOnFreshPages) {
    const CliRun run = RunCli({"print", file_, "--pdf", pdf_, "--copies", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> listing = Lines(RunCli({"list", file_}).out);
    ASSERT_FALSE(listing.empty());
    // One page a copy for a short listing; -layout keeps the columns' blanks.
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const std::string text = Tool("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                                    QString::number(page), pdf_, "-"});
        std::vector<std::string> printed;
        for (std::string line : Lines(text)) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) {
                line.pop_back();
            }
            if (!line.empty()) {
                printed.push_back(line);
            }
        }
        std::vector<std::string> expected;
        for (std::string line : listing) {
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
            }
            if (!line.empty()) {
                expected.push_back(line);
            }
        }
        EXPECT_EQ(printed, expected);
    }
    EXPECT_NE(Tool("pdfinfo", {pdf_}).find("Pages:           2"), std::string::npos);
}

TEST_F(CliPrint, RefusalsAndFailures) {
    EXPECT_EQ(RunCli({"print", file_}).exitCode, 2);
    EXPECT_EQ(RunCli({"print", file_, "--pdf", pdf_, "--copies", "0"}).exitCode, 2);
    EXPECT_EQ(RunCli({"print", dir_.filePath("missing.rdf"), "--pdf", pdf_}).exitCode, 1);
    const CliRun run = RunCli({"print", file_, "--pdf", dir_.filePath("no/such/dir/out.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("out.pdf"), std::string::npos);
}

// Where the PDF cannot go: the command says which file and why, exits 1, and the radio data file
// it prints is never the one replaced (not even through a link).
TEST(CliPrintTargets, APdfThatCannotBeWrittenFailsAndKeepsTheInput) {
    QTemporaryDir dir;
    const QString file = dir.filePath("radio.rdf");
    ASSERT_EQ(RunCli({"new", file}).exitCode, 0);
    const std::string bytes = ReadAll(file);
    const QString link = dir.filePath("link.pdf");
    ASSERT_TRUE(QFile::link(file, link));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.pdf")));
    const std::string sameFile = " is the file being printed; the PDF would replace it\n";
    struct Case {
        QString pdf;
        std::string err;
    };
    const Case cases[] = {
        {file, "zelmora-cli print: " + file.toStdString() + sameFile},
        {link, "zelmora-cli print: " + link.toStdString() + sameFile},
        {dir.filePath("folder.pdf"),
         "Cannot create file:\n" + dir.filePath("folder.pdf").toStdString() + "\n"},
        {"/dev/full", "Error writing file:\n/dev/full\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli({"print", file, "--pdf", c.pdf});
        EXPECT_EQ(run.exitCode, 1) << c.pdf.toStdString();
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(ReadAll(file) == bytes) << c.pdf.toStdString();
    }
}

// The words of a line: the PDF's text keeps the columns' order, not their exact blanks.
std::string Words(const std::string& line) {
    std::string words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words += (words.empty() ? "" : " ") + word;
    }
    return words;
}

// --table prints what the table window's Print table... prints: every column of every row,
// each page opened by the file name, the date, its number and the column titles.
TEST_F(CliPrint, TheTableIsEveryRowUnderAHeaderOnEachPage) {
    const CliRun run = RunCli({"print", file_, "--pdf", pdf_, "--table"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    zelmora::RadioDocument document;
    zelmora::CollectingMessageSink sink;
    ASSERT_TRUE(
        zelmora::LoadRadioDataFile(sink, document, zelmora::PathFromUtf8(file_.toStdString())));
    const zelmora::channels::TablePrintout printout = zelmora::channels::ChannelTablePrintout(
        document, QStringLiteral("radio.rdf"), zelmora::channels::PrintDate());
    std::vector<std::string> printed;
    for (const std::string& line : Lines(Tool("pdftotext", {"-layout", pdf_, "-"}))) {
        if (const std::string words = Words(line); !words.empty()) {
            printed.push_back(words);
        }
    }
    std::vector<std::string> expected;
    std::size_t row = 0;
    for (int page = 1; row < printout.rows.size(); ++page) {
        SCOPED_TRACE(page);
        for (const QString& header : printout.pageHeader(page)) {
            if (const std::string words = Words(header.toStdString()); !words.empty()) {
                expected.push_back(words);
            }
        }
        // The page holds as many rows as the printed page shows before the next header.
        const std::size_t start = expected.size();
        while (row < printout.rows.size() && (start + (expected.size() - start)) < printed.size() &&
               printed[expected.size()] != Words(printout.pageHeader(page + 1)[0].toStdString())) {
            expected.push_back(Words(printout.rows[row++].toStdString()));
        }
        ASSERT_LT(page, 5);
    }
    EXPECT_EQ(printed, expected);
    EXPECT_NE(
        std::find(printed.begin(), printed.end(), Words(printout.pageHeader(2)[0].toStdString())),
        printed.end()); // 85 rows in 7 points take two landscape pages
}

} // namespace
