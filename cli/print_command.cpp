// zelmora-cli print: the pages that File > Print sends to a printer, written to a PDF file.

#include "channels/channel_table_print.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/leading_number.h"
#include "model/memory_listing.h"
#include "model/path_text.h"
#include "platform/page_layout.h"
#include "platform/print_job.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <ostream>

namespace zelmora::cli {
namespace {

// Declared ahead because the two need each other: kPrint holds this function's address, and the
// function passes kPrint to UsageError.
int RunPrint(const Arguments& arguments, CommandIo& io);

const Command kPrint{
    "print",
    "write the printed memory list to a PDF file",
    {{"FILE.rdf", "--pdf", "[--copies]", "[--table]"}},
    "Writes to OUT.pdf the pages that File > Print sends to a printer: the listing of `list`,\n"
    "half an inch in from the left and top of the page, in the listing's fixed-pitch font,\n"
    "N copies one after another (default 1), each copy's pages numbered from 1. No printer or\n"
    "display is needed. An existing OUT.pdf is replaced, but never FILE itself.\n"
    "With --table: the pages of the channel table's \"Print table...\" instead, every column\n"
    "of every channel across landscape pages, each page headed by the file name, the date\n"
    "and its number.\n",
    {{"",
      {{"pdf", OptionValue::FileName, "OUT.pdf", "the PDF file to write",
        "--pdf writes a file, not standard output ('-')"},
       {"copies", OptionValue::Text, "N", "how many copies, 1 to 999 (default 1)"},
       {"table", OptionValue::None, "", "print the channel table instead of the listing"}}}},
    "",
    &RunPrint};

constexpr int kMostCopies = 999;

// Settles the arguments before it loads the document, and loads the document before it starts the
// PDF, so a bad call or a FILE that does not load leaves an existing PDF as it was.
int RunPrint(const Arguments& arguments, CommandIo& io) {
    int copies = 1;
    if (const std::optional<std::string> value = arguments.value("copies")) {
        const auto number = WholeNumber(*value);
        // The range is checked on the unsigned number, before the cast to int, so a huge value is
        // refused instead of being cut down to a wrong count. Both 0 and 1000 are refused.
        if (!number || *number < 1 || *number > static_cast<std::uint64_t>(kMostCopies)) {
            return UsageError(kPrint, io, "--copies takes a number from 1 to 999");
        }
        copies = static_cast<int>(*number);
    }
    const std::vector<std::string>& operands = arguments.operands();
    if (operands.size() > 1) {
        return UsageError(kPrint, io, "too many arguments");
    }
    if (operands.empty()) {
        return UsageError(kPrint, io, "no file named");
    }
    const DocumentOutput input{operands.front(), std::nullopt, false, nullptr};
    // The parser does not insist on an option that the synopsis shows without brackets, so a
    // missing --pdf becomes the empty string and is refused here.
    const std::string pdf = arguments.value("pdf").value_or("");
    if (pdf.empty()) {
        return UsageError(kPrint, io, "--pdf OUT.pdf is needed");
    }
    RadioDocument document;
    if (!LoadInput(input, document, io)) {
        return kExitFailure;
    }
    // The PDF replaces what is at OUT: never the radio data file being printed.
    if (NameTheSameFile(PathFromUtf8(input.input), PathFromUtf8(pdf))) {
        io.err << "zelmora-cli print: " << PrintableText(pdf)
               << " is the file being printed; the PDF would replace it\n";
        return kExitFailure;
    }
    // Only the last part of the path goes into the printout: data/radio.rdf becomes radio.rdf.
    const std::string fileName = PathToUtf8(PathFromUtf8(input.input).filename());
    std::vector<QString> lines;
    platform::PrintRequest request;
    platform::PdfOptions options;
    // Kept until the job is done: the page headers come from it.
    channels::TablePrintout table;
    if (arguments.has("table")) {
        table = channels::ChannelTablePrintout(document, QString::fromStdString(fileName),
                                               channels::PrintDate());
        lines = table.rows;
        // Only the table sets a font, a page header and landscape; the listing leaves these in
        // request and options at their defaults.
        request.font = platform::listingPrintFont(channels::kTablePrintPointSize);
        request.pageHeader = [&table](int page) { return table.pageHeader(page); };
        options.landscape = true;
    } else {
        // No listing back is taken to mean that memory ran out. The PDF has not been started by
        // then.
        const auto listing = BuildMemoryListing(document, fileName);
        if (!listing) {
            io.err << "Out of memory\n";
            return kExitFailure;
        }
        for (const std::string& line : *listing) {
            lines.push_back(QString::fromStdString(line));
        }
    }
    request.lines = lines;
    request.copies = copies;
    const QString target = QString::fromStdString(pdf);
    // StartFailed has a message of its own, as the file could not be created. EndFailed and
    // Cancelled leave the switch and share the write error below. With no default label, a
    // compiler can warn when an outcome is added and not handled.
    switch (platform::printLinesToPdf(target, request, options)) {
    case platform::PrintOutcome::Printed:
        return kExitSuccess;
    case platform::PrintOutcome::StartFailed:
        io.err << "Cannot create file:\n" << PrintableText(pdf) << "\n";
        return kExitFailure;
    case platform::PrintOutcome::EndFailed:
    case platform::PrintOutcome::Cancelled:
        break;
    }
    io.err << "Error writing file:\n" << PrintableText(pdf) << "\n";
    return kExitFailure;
}

} // namespace
ZELMORA_CLI_COMMAND(kPrint);
} // namespace zelmora::cli
