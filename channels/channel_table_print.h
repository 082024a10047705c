#pragma once
// The channel table on paper: every column of every row, laid out in fixed-pitch columns as
// wide as their widest text, and on each page the file name, the date, the page number and the
// column titles. The window's "Print table..." and `zelmora-cli print --table` print these
// same lines.

#include "model/radio_document.h"

#include <QString>
#include <vector>

namespace zelmora::channels {

struct TablePrintout {
    std::vector<QString> rows; // one line per table row
    QString titles;            // the column titles, aligned with the rows
    QString rule;              // hyphens under the titles
    QString fileName;
    QString date;
    // The lines that open page `page`: the file name, the date and the page number, then
    // the column titles.
    std::vector<QString> pageHeader(int page) const;
};

// `date` as it is printed (the caller's today, so that a test can fix it).
TablePrintout ChannelTablePrintout(const RadioDocument& document, const QString& fileName,
                                   const QString& date);

// Today as the printout writes it (2026-12-31).
QString PrintDate();

// The table is wider than a portrait page: it is printed across a landscape page in this size.
inline constexpr double kTablePrintPointSize = 7.0;

} // namespace zelmora::channels
