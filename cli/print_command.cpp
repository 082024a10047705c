// zelmora-cli print: the pages that File > Print sends to a printer, written to a PDF file.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/leading_number.h"
#include "model/memory_listing.h"
#include "model/path_text.h"
#include "platform/print_job.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <ostream>

namespace zelmora::cli {
namespace {

int RunPrint(const Arguments& arguments, CommandIo& io);

const Command kPrint{
    "print",
    "write the printed memory list to a PDF file",
    {{"FILE.rdf", "--pdf", "[--copies]"}},
    "Writes to OUT.pdf the pages that File > Print sends to a printer: the listing of `list`,\n"
    "half an inch in from the left and top of the page, in the listing's fixed-pitch font,\n"
    "N copies one after another (default 1), each copy's pages numbered from 1. No printer or\n"
    "display is needed. An existing OUT.pdf is replaced, but never FILE itself.\n",
    {{"",
      {{"pdf", OptionValue::FileName, "OUT.pdf", "the PDF file to write"},
       {"copies", OptionValue::Text, "N", "how many copies, 1 to 999 (default 1)"}}}},
    "",
    &RunPrint};

constexpr int kMostCopies = 999;

int RunPrint(const Arguments& arguments, CommandIo& io) {
    int copies = 1;
    if (const std::optional<std::string> value = arguments.value("copies")) {
        const auto number = WholeNumber(*value);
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
    const std::string pdf = arguments.value("pdf").value_or("");
    if (pdf.empty()) {
        return UsageError(kPrint, io, "--pdf OUT.pdf is needed");
    }
    if (pdf == "-") {
        return UsageError(kPrint, io, "--pdf writes a file, not standard output ('-')");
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
    const std::string fileName = PathToUtf8(PathFromUtf8(input.input).filename());
    const auto listing = BuildMemoryListing(document, fileName);
    if (!listing) {
        io.err << "Out of memory\n";
        return kExitFailure;
    }
    std::vector<QString> lines;
    for (const std::string& line : *listing) {
        lines.push_back(QString::fromStdString(line));
    }
    platform::PrintRequest request;
    request.lines = lines;
    request.copies = copies;
    const QString target = QString::fromStdString(pdf);
    switch (platform::printLinesToPdf(target, request)) {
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
