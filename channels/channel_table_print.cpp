/*
 * Lays the channel table out as lines of fixed-pitch text. ChannelTablePrintout() reads each cell
 * once and measures the widest text per column, and only then joins titles, rule and rows, because
 * they line up only when they share the final widths. The result keeps no link to the document.
 * pageHeader() works from that result alone and takes the table's width from the rule.
 */
#include "channels/channel_table_print.h"

#include "channels/channel_table_cells.h"

#include <QDate>
#include <algorithm>
#include <array>

namespace zelmora::channels {
namespace {

constexpr int kColumnGap = 2;

QString Joined(const std::array<QString, kTableColumnCount>& cells,
               const std::array<int, kTableColumnCount>& widths) {
    QString line;
    for (int c = 0; c < kTableColumnCount; ++c) {
        const QString& cell = cells[static_cast<std::size_t>(c)];
        // The last column gets no padding, so its width never pads a line.
        if (c + 1 == kTableColumnCount) {
            line += cell;
        } else {
            line += cell.leftJustified(widths[static_cast<std::size_t>(c)] + kColumnGap, u' ');
        }
    }
    // When the last cells are empty, the padding of the columns before them would otherwise end
    // the line.
    while (line.endsWith(u' ')) {
        line.chop(1);
    }
    return line;
}

} // namespace

std::vector<QString> TablePrintout::pageHeader(int page) const {
    const QString left = QStringLiteral("Zelmora file: %1    %2").arg(fileName, date);
    const QString right = QStringLiteral("Page %1").arg(page);
    // At least four blanks part the two sides, even when they are wider than the table: with a
    // rule of 45, a left side of 40 and a right side of 6, the width is 50 and the gap 4.
    const int width = std::max<int>(static_cast<int>(rule.size()), left.size() + 4 + right.size());
    return {left + QString(width - left.size() - right.size(), u' ') + right, QString(), titles,
            rule};
}

TablePrintout ChannelTablePrintout(const RadioDocument& document, const QString& fileName,
                                   const QString& date) {
    std::array<int, kTableColumnCount> widths{};
    std::array<QString, kTableColumnCount> titles;
    for (int c = 0; c < kTableColumnCount; ++c) {
        titles[static_cast<std::size_t>(c)] = ColumnTitle(static_cast<TableColumn>(c));
        widths[static_cast<std::size_t>(c)] =
            static_cast<int>(titles[static_cast<std::size_t>(c)].size());
    }
    std::vector<std::array<QString, kTableColumnCount>> cells;
    for (const int channel : TableChannels()) {
        auto& row = cells.emplace_back();
        for (int c = 0; c < kTableColumnCount; ++c) {
            row[static_cast<std::size_t>(c)] =
                CellText(document, channel, static_cast<TableColumn>(c));
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)],
                         static_cast<int>(row[static_cast<std::size_t>(c)].size()));
        }
    }
    TablePrintout printout;
    printout.fileName = fileName;
    printout.date = date;
    printout.titles = Joined(titles, widths);
    int total = 0;
    for (const int width : widths) {
        total += width + kColumnGap;
    }
    // The loop counted a gap after the last column too, which Joined() does not write: widths 4, 6
    // and 3 add up to 19, and the rule is 17 hyphens long.
    printout.rule = QString(total - kColumnGap, u'-');
    for (const auto& row : cells) {
        printout.rows.push_back(Joined(row, widths));
    }
    return printout;
}

QString PrintDate() {
    return QDate::currentDate().toString(Qt::ISODate);
}

} // namespace zelmora::channels
