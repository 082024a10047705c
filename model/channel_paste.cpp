/*
 * Turns pasted text into CSV with a header line, and writes table rows as text for the way back.
 * The separator is guessed from the first line with content, and the text is parsed once only to
 * see whether its first row is a header. The result is the pasted text itself, unchanged, with a
 * header line in front where none was found.
 */
#include "model/channel_paste.h"

#include "model/channel_csv.h"
#include "model/csv_table.h"
#include "model/text_util.h"

#include <algorithm>
#include <cctype>

namespace zelmora {
namespace {

// A spreadsheet's cells come tab-separated; anything else is read as the import reads a file.
char SeparatorOf(std::string_view firstLine) {
    // A tab decides before the other two are looked at, so "145,500" followed by a tab keeps its
    // decimal comma inside one cell.
    if (firstLine.find('\t') != std::string_view::npos) {
        return '\t';
    }
    // With both present the comma wins: "a;b" is split at the semicolon, "a;b,c" at the comma.
    if (firstLine.find(';') != std::string_view::npos &&
        firstLine.find(',') == std::string_view::npos) {
        return ';';
    }
    return ',';
}

// One field equal to "frequency", apart from case and outer spaces, is enough; a longer title such
// as "Rx frequency" does not count. A field of spaces only becomes empty, as npos + 1 wraps to 0
// in the second erase.
bool IsHeader(const CsvRow& row) {
    for (const std::string& field : row.fields) {
        std::string name = field;
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (AsciiLower(name) == "frequency") {
            return true;
        }
    }
    return false;
}

} // namespace

ChannelPasteText ChannelCsvFromPaste(std::string_view pasted) {
    ChannelPasteText result;
    std::string_view rest = pasted;
    // The separator of the first line that holds anything.
    std::string_view firstLine;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        firstLine = rest.substr(0, end);
        if (firstLine.find_first_not_of(" \t,;") != std::string_view::npos) {
            break;
        }
        // Only one character is skipped, so CRLF leaves an empty line at its LF, which the next
        // pass drops.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    const char separator = SeparatorOf(firstLine);
    const std::vector<CsvRow> rows = ReadCsv(pasted, separator);
    if (!rows.empty() && IsHeader(rows.front())) {
        result.csv = std::string(pasted);
        return result;
    }
    std::string header;
    for (std::size_t i = 0; i < ChannelCsvColumns.size(); ++i) {
        if (i > 0) {
            header += separator;
        }
        header += ChannelCsvColumns[i];
    }
    result.csv = header + "\r\n" + std::string(pasted);
    result.addedLines = 1;
    return result;
}

std::string TabSeparatedLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += '\t';
        }
        const std::string& field = fields[i];
        if (field.find_first_of("\t\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            line += c;
            if (c == '"') {
                line += '"';
            }
        }
        line += '"';
    }
    return line + "\n";
}

} // namespace zelmora
