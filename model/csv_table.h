#pragma once
// Comma-separated text as spreadsheets and channel directories write it. The reader is
// tolerant: a UTF-8 byte-order mark, CRLF, LF or CR line ends, quoted fields (with doubled
// quotes, commas and line breaks inside), blank rows. A quote quotes only at the start of a
// field; elsewhere it is a character. The writer quotes only where it must.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

struct CsvRow {
    int line = 0; // the line the row starts on, counted from 1
    std::vector<std::string> fields;
};

// Every row that holds anything (the first `maxRows` of them); rows of empty fields only are
// left out. An unterminated quote runs to the end of the text. `separator`: ',' or, as other
// spreadsheets write, ';' or a tab.
std::vector<CsvRow> ReadCsv(std::string_view text, char separator = ',',
                            std::size_t maxRows = static_cast<std::size_t>(-1));

// The field as it must be written: quoted when it holds a comma, a quote, a line break or
// blanks at either end.
std::string CsvField(std::string_view value);
// The fields joined by commas, ended by CRLF.
std::string CsvLine(const std::vector<std::string>& fields);

} // namespace zelmora
