#include "model/csv_table.h"

#include <algorithm>
#include <array>

namespace zelmora {
namespace {

bool IsBlankRow(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& f) {
        return std::all_of(f.begin(), f.end(), [](char c) { return c == ' ' || c == '\t'; });
    });
}

// The characters that end a run of ordinary ones: a quote, a line end and the separator.
using RunEnds = std::array<bool, 256>;

RunEnds MakeRunEnds(char separator) {
    RunEnds ends{};
    for (const char c : {'"', '\r', '\n', separator}) {
        ends[static_cast<unsigned char>(c)] = true;
    }
    return ends;
}

// Where the run from `from` ends: looked up in a table, one test a character.
std::size_t RunEnd(std::string_view text, std::size_t from, const RunEnds& ends) {
    while (from < text.size() && !ends[static_cast<unsigned char>(text[from])]) {
        ++from;
    }
    return from;
}

} // namespace

std::vector<CsvRow> ReadCsv(std::string_view text, char separator, std::size_t maxRows) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<CsvRow> rows;
    CsvRow row{1, {}};
    std::string field;
    bool quoted = false;    // inside a quoted part
    bool fieldUsed = false; // the row has a field started (so a line end closes a row)
    bool fieldStart = true; // nothing of the current field read yet: a quote here quotes
    int line = 1;
    auto endRow = [&](int nextLine) {
        row.fields.push_back(std::move(field));
        field.clear();
        const std::size_t width = row.fields.size();
        if (!IsBlankRow(row.fields)) {
            rows.push_back(std::move(row));
        }
        row = CsvRow{nextLine, {}};
        row.fields.reserve(width); // rows mostly have as many fields as the one before
        fieldUsed = false;
        fieldStart = true;
    };
    // A run of ordinary characters is taken in one piece: a long field is not built a character
    // at a time.
    const RunEnds endsPlain = MakeRunEnds(separator);
    const RunEnds endsQuoted = MakeRunEnds('"');
    for (std::size_t i = 0; i < text.size() && rows.size() < maxRows; ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"' && c != '\n' && c != '\r') {
                const std::size_t end = RunEnd(text, i, endsQuoted);
                field.append(text.substr(i, end - i));
                i = end - 1;
                continue;
            }
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
                    ++line;
                }
                field += c;
            }
            continue;
        }
        // A quote inside a field ("5/8" whip") is a character, as spreadsheets read it;
        // quoting it would swallow every later row into this field.
        if (c == '"' && fieldStart) {
            quoted = true;
            fieldUsed = true;
            fieldStart = false;
        } else if (c == separator) {
            row.fields.push_back(std::move(field));
            field.clear();
            fieldUsed = true;
            fieldStart = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            ++line;
            endRow(line);
        } else {
            // A quote past the field's start is a character: the run goes on after it.
            const std::size_t from = c == '"' ? i + 1 : i;
            const std::size_t end = RunEnd(text, from, endsPlain);
            field.append(text.substr(i, end - i));
            i = end - 1;
            fieldUsed = true;
            fieldStart = false;
        }
    }
    if (rows.size() < maxRows && (fieldUsed || !field.empty())) {
        endRow(line);
    }
    return rows;
}

std::string CsvField(std::string_view value) {
    const bool needsQuotes = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                             value.starts_with(' ') || value.ends_with(' ');
    if (!needsQuotes) {
        return std::string(value);
    }
    std::string out = "\"";
    for (const char c : value) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += CsvField(fields[i]);
    }
    return out + "\r\n";
}

} // namespace zelmora
