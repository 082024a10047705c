// The channel table's rules without widgets: its rows and columns, what each cell shows and
// takes, the filter and the view's order, and what copy, paste, clear, move and sort do to the
// document, each as one undo step that undo takes back byte for byte.

#include "channels/channel_import.h"
#include "channels/channel_table_actions.h"
#include "channels/channel_table_model.h"
#include "model/bank_table.h"
#include "model/channel_csv.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"
#include "model/csv_table.h"
#include "model/memory_channel.h"
#include "model/new_document.h"
#include "platform/table_roles.h"
#include "session/documents.h"
#include "tests/channels/channel_table_run.h"
#include "tests/support/channel_documents.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace zelmora::channels {
namespace {

using testing::TableRun;

using testing::ChannelDocument;

// Returned by value, so a test can alter its document without touching another test's. Memory 1
// and the scan limits PS-1L to PS-3H are already programmed in it, and several tests below count
// on that.
RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// Reads the cell straight from the document and not through a model, whose texts stay as they were
// until its next refresh. The std::string lets a check compare with plain literals and print both
// sides.
std::string Text(const RadioDocument& document, int channel, TableColumn column) {
    return CellText(document, channel, column).toStdString();
}

TEST(ChannelTableCells, RowsAreTheMemoriesInBankOrderThenScanLimitsHomeAndTheVfos) {
    RadioDocument document = NewDocument();
    // Bank indexes count from 0 while labels count from 1, so bank 0 gives "1-01" to "1-05" and
    // bank 1 gives "2-01" to "2-65". The model is made after the banks are set because it keeps
    // its texts until it is refreshed.
    SetBankSize(document, 0, 5);
    SetBankSize(document, 1, 65);
    SetLastBank(document, 1);
    const ChannelTableModel model(document);
    // 5 + 65 memories, 10 scan limits (PS-1L to PS-5H), Home and 4 VFOs make 85. The rows checked
    // below are the edges of these groups, where a wrong count would show first.
    ASSERT_EQ(model.rowCount(), 85);
    const std::pair<int, std::string> rows[] = {
        {0, "1-01"},     {4, "1-05"},     {5, "2-01"},     {69, "2-65"},
        {70, "PS-1L"},   {79, "PS-5H"},   {80, "Home"},    {81, "VHF VFO"},
        {82, "UHF VFO"}, {83, "800 VFO"}, {84, "Sub VFO"},
    };
    for (const auto& [row, label] : rows) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model.data(model.index(row, 0)).toString().toStdString(), label);
        // Row and channel number are different things: memory 1 is row 0, Home is channel 0 in row
        // 80, and the VFOs have negative numbers. The two mappings have to be exact inverses,
        // since selections and edits go from one to the other.
        EXPECT_EQ(model.rowOf(model.channelAt(row)), row);
    }
}

TEST(ChannelTableCells, ColumnTitles) {
    const RadioDocument document = NewDocument();
    const ChannelTableModel model(document);
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c) {
        titles << model.headerData(c, Qt::Horizontal).toString();
    }
    // Joining the titles checks their wording, order and number in one comparison. The order has
    // to match TableColumn, whose values are used as column indexes throughout these tests.
    EXPECT_EQ(titles.join(u'|'), QStringLiteral("Memory|Receive|Offset|Shift/TX|Tone|DCS|Step|"
                                                "Power|Name|Display|Skip|Mask|AM|Priority|Paging|"
                                                "Comment"));
}

// What each kind of record shows, column by column (a check column shows "On" or nothing).
TEST(ChannelTableCells, TextsOfEachColumn) {
    RadioDocument document = NewDocument();
    // The const object is a handle on the record and not a copy of its data: its setters write
    // through to the document, which is why the cases below can read the values back from there.
    const MemoryChannel record = *ChannelAt(document, 5);
    record.setProgrammed(true);
    // Frequencies are stored in units of 10 Hz: 14694000 stands for 146.94 MHz and shows as
    // "146.940".
    record.setRxFrequency(14694000);
    record.setOffsetDirection(kOffsetMinus);
    // One field with two meanings, chosen by the offset direction. Here it is a shift, 60000 x 10
    // Hz = 600 kHz; in memory 6 below it is the transmit frequency, 44002500 x 10 Hz = 440.025
    // MHz.
    record.setShiftOrTx(60000);
    record.setToneMode(kToneEncodeDecode);
    record.setToneIndex(8);
    // The last of the 104 codes, counted from 0. The tone mode here is not DCS, so the cell shows
    // the bare "754"; memory 6, in DCS mode, shows "023 On".
    record.setDcsIndex(103);
    record.setTuneStep(7); // shown as 50 kHz, as the dialog shows it
    record.setPower(1);
    record.setAlphaTag("RPT");
    record.setAlphaDisplay(true);
    record.setAm(true);
    record.setPagingMode(2);
    // The Mask column is the inverse of the in-use bit: not in use shows "On", and memory 6, in
    // use, shows nothing.
    SetChannelInUse(document, 5, false);
    SetChannelSkipped(document, 5, true);
    // Comments are indexed from 0, so index 4 belongs to memory 5. The comma in the text has to
    // come through to the cell unchanged.
    document.setChannelComment(4, "club net, Tue");
    const MemoryChannel split = *ChannelAt(document, 6);
    split.setProgrammed(true);
    split.setRxFrequency(14500000);
    split.setOffsetDirection(kOffsetSeparateTx);
    split.setShiftOrTx(44002500);
    split.setToneMode(kToneDcs);
    split.setToneIndex(45); // outside the table: the first tone, as the dialog shows
    split.setDcsIndex(0);
    split.setPriority(true);
    SetChannelInUse(document, 6, true);

    struct Case {
        int channel;
        TableColumn column;
        const char* text;
    };
    // The cases for memory 1 rest on what a new document holds. It is simplex, so neither a shift
    // nor a transmit frequency applies and its Shift/TX cell stays empty.
    const Case cases[] = {
        {5, TableColumn::Receive, "146.940"},
        {5, TableColumn::Offset, "Minus"},
        {5, TableColumn::ShiftTx, "600 kHz"},
        {5, TableColumn::Tone, "88.5 ED"},
        {5, TableColumn::Dcs, "754"},
        {5, TableColumn::Step, "50 kHz"},
        {5, TableColumn::Power, "Low 1"},
        {5, TableColumn::Name, "RPT"},
        {5, TableColumn::Display, "On"},
        {5, TableColumn::Skip, "On"},
        {5, TableColumn::Mask, "On"},
        {5, TableColumn::Am, "On"},
        {5, TableColumn::Priority, ""},
        {5, TableColumn::Paging, "Page"},
        {5, TableColumn::Comment, "club net, Tue"},
        {6, TableColumn::Offset, "TX Frequency"},
        {6, TableColumn::ShiftTx, "440.025"},
        {6, TableColumn::Tone, "67.0"},
        {6, TableColumn::Dcs, "023 On"},
        {6, TableColumn::Priority, "On"},
        {6, TableColumn::Mask, ""},
        {1, TableColumn::Receive, "145.000"},
        {1, TableColumn::Offset, "Simplex"},
        {1, TableColumn::ShiftTx, ""},
        {1, TableColumn::Tone, "88.5"},
    };
    // Both traces go into a failure's output, so that it names the channel and column; the text
    // alone would not tell which case it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(Text(document, c.channel, c.column), c.text);
    }
}

// A cell that does not apply to its channel is empty and takes no edit; an empty memory shows
// only its label and takes only a receive frequency.
TEST(ChannelTableCells, WhichCellsApplyAndTakeEdits) {
    const RadioDocument document = NewDocument(); // memory 1 and PS-1L to PS-3H programmed
    struct Case {
        int channel;
        TableColumn column;
        bool editable;
    };
    // One channel for each kind of row: 1 is a programmed memory, 2 an empty one, 71 a programmed
    // scan limit, 79 an empty scan limit, 0 is Home and the negative numbers are VFOs. Scan limits
    // take a mask and a skip but no priority or comment; Home takes neither skip nor mask.
    const Case cases[] = {
        {1, TableColumn::Memory, false},    {1, TableColumn::Receive, true},
        {1, TableColumn::Comment, true},    {1, TableColumn::Priority, true},
        {71, TableColumn::Priority, false}, {71, TableColumn::Comment, false},
        {71, TableColumn::Mask, true},      {71, TableColumn::Skip, true},
        {0, TableColumn::Skip, false},      {0, TableColumn::Mask, false},
        {-1, TableColumn::Comment, false},  {-1, TableColumn::Name, true},
        {-4, TableColumn::Receive, true},   {2, TableColumn::Receive, true},
        {2, TableColumn::Name, false},      {2, TableColumn::Skip, false},
        {79, TableColumn::Receive, true},   {79, TableColumn::Tone, false},
    };
    const ChannelTableModel model(document);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(CellEditable(document, c.channel, c.column), c.editable);
        const QModelIndex index = model.index(model.rowOf(c.channel), static_cast<int>(c.column));
        // A check column is toggled and not typed into, so either flag counts as taking edits. The
        // model's flags must agree with CellEditable, or the view would offer an edit that the
        // rules refuse, or hide one that they allow.
        EXPECT_EQ(model.flags(index).testAnyFlags(Qt::ItemIsEditable | Qt::ItemIsUserCheckable),
                  c.editable);
    }
    // Starts at 1 because column 0 is the Memory label, the one text an empty memory keeps; it is
    // checked after the loop.
    for (int column = 1; column < kTableColumnCount; ++column) {
        EXPECT_EQ(Text(document, 2, static_cast<TableColumn>(column)), "") << column;
        EXPECT_EQ(Text(document, -1, TableColumn::Comment), "");
    }
    EXPECT_EQ(Text(document, 2, TableColumn::Memory), "1-02");
}

TEST(ChannelTableCells, EachColumnIsEditedTheWayItsFieldIs) {
    const std::pair<TableColumn, int> cases[] = {
        {TableColumn::Receive, platform::kEditorText},
        {TableColumn::ShiftTx, platform::kEditorText},
        {TableColumn::Name, platform::kEditorText},
        {TableColumn::Comment, platform::kEditorText},
        {TableColumn::Offset, platform::kEditorList},
        {TableColumn::Tone, platform::kEditorList},
        {TableColumn::Dcs, platform::kEditorList},
        {TableColumn::Step, platform::kEditorList},
        {TableColumn::Power, platform::kEditorList},
        {TableColumn::Paging, platform::kEditorList},
        {TableColumn::Display, platform::kEditorCheck},
        {TableColumn::Skip, platform::kEditorCheck},
        {TableColumn::Mask, platform::kEditorCheck},
        {TableColumn::Am, platform::kEditorCheck},
        {TableColumn::Priority, platform::kEditorCheck},
    };
    const RadioDocument document = NewDocument();
    const ChannelTableModel model(document);
    // Row 0 is memory 1, which is programmed in a new document. The Memory column is left out of
    // the cases because it takes no edit.
    for (const auto& [column, editor] : cases) {
        SCOPED_TRACE(static_cast<int>(column));
        EXPECT_EQ(model.index(0, static_cast<int>(column)).data(platform::kCellEditorRole).toInt(),
                  editor);
    }
    // Each of the 39 tones is listed in three forms, 117 items in all; "67.0" and "88.5 ED" are
    // two of the forms. The 104 DCS codes come in two, such as "754" and "023 On", which makes
    // 208.
    EXPECT_EQ(ListItems(TableColumn::Tone).size(), 39 * 3);
    EXPECT_EQ(ListItems(TableColumn::Dcs).size(), 104 * 2);
    EXPECT_EQ(ListItems(TableColumn::Step).join(u'|'),
              QStringLiteral("5 kHz|10 kHz|12.5 kHz|15 kHz|20 kHz|25 kHz|50 kHz"));
    // A list cell's text is one of its items, so that the list opens on it.
    const RadioDocument full = ChannelDocument(70);
    for (const int channel : TableChannels()) {
        for (const TableColumn column :
             {TableColumn::Offset, TableColumn::Tone, TableColumn::Dcs, TableColumn::Step,
              TableColumn::Power, TableColumn::Paging}) {
            // Cells that take no edit are passed over: they can be empty, and an empty text need
            // not be among the items.
            if (CellEditable(full, channel, column)) {
                EXPECT_TRUE(ListItems(column).contains(CellText(full, channel, column)))
                    << channel << " " << static_cast<int>(column);
            }
        }
    }
}

TEST(ChannelTableView, TheFilterKeepsRowsWhoseFrequencyNameOrCommentHoldsTheText) {
    const RadioDocument document = ChannelDocument(70);
    ChannelTableModel model(document);
    ChannelTableFilter filter(model);
    // Gives the channels left in the view, in view order. The filter numbers its own rows from 0,
    // so each row is mapped back to the model's row before it is turned into a channel number.
    const auto shown = [&] {
        std::vector<int> channels;
        for (int row = 0; row < filter.rowCount(); ++row) {
            channels.push_back(model.channelAt(filter.mapToSource(filter.index(row, 0)).row()));
        }
        return channels;
    };
    // Names have two digits, "R01" to "R70", so "R0" finds memories 1 to 9 and not 10, whose name
    // is "R10".
    const std::pair<QString, std::vector<int>> cases[] = {
        {QStringLiteral("r07"), {7}},      // a name, whatever the case
        {QStringLiteral("851.0625"), {2}}, // a frequency
        {QStringLiteral("144.075"), {3}},  {QStringLiteral("R0"), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {QStringLiteral("no such"), {}},
    };
    // The same filter takes one text after another, so each case also checks that a new text
    // replaces the last one and does not narrow its result further.
    for (const auto& [text, channels] : cases) {
        SCOPED_TRACE(text.toStdString());
        filter.setFilterText(text);
        EXPECT_EQ(shown(), channels);
    }
    filter.setFilterText(QStringLiteral("CLUB NET")); // a comment: every odd memory
    // The odd numbers from 1 to 69 are 35 memories.
    EXPECT_EQ(filter.rowCount(), 35);
    filter.setFilterText({});
    EXPECT_EQ(filter.rowCount(), 85);
}

// Sorting the view leaves the memories where they are.
TEST(ChannelTableView, SortingByAColumnOrdersTheViewNotTheMemories) {
    const RadioDocument document = ChannelDocument(6);
    const RadioDocument before = document;
    ChannelTableModel model(document);
    ChannelTableFilter filter(model);
    filter.sort(static_cast<int>(TableColumn::Receive), Qt::AscendingOrder);
    std::vector<std::int32_t> frequencies;
    for (int row = 0; row < filter.rowCount(); ++row) {
        const int channel = model.channelAt(filter.mapToSource(filter.index(row, 0)).row());
        // Empty channels show no receive frequency, so they have no place in the ascending order
        // that is checked. The others are compared by their stored numbers and not by the cells'
        // text.
        if (!IsEmptyChannel(document, channel)) {
            frequencies.push_back(ChannelAt(document, channel)->rxFrequency());
        }
    }
    EXPECT_TRUE(std::is_sorted(frequencies.begin(), frequencies.end()));
    // An empty list would count as sorted, so the list has to hold something. More than 6 means
    // that programmed channels beyond the six memories were sorted along with them.
    EXPECT_GT(frequencies.size(), 6u);
    EXPECT_EQ(document, before);
    filter.sort(0, Qt::AscendingOrder); // the Memory column: back to the table's own order
    EXPECT_EQ(model.channelAt(filter.mapToSource(filter.index(0, 0)).row()), 1);
}

// A change made elsewhere (a dialog's OK, undo, an import) shows at the next refresh.
TEST(ChannelTableView, RefreshShowsWhatChangedElsewhere) {
    RadioDocument document = NewDocument();
    // The model follows this very document and not a copy, or the change below would never reach
    // it. The document therefore has to outlive the model.
    ChannelTableModel model(document);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // With nothing changed, refresh returns false and sends no signal, so calling it again and
    // again costs the view no repaint.
    EXPECT_FALSE(model.refresh());
    EXPECT_EQ(changed.count(), 0);
    ChannelAt(document, 1)->setRxFrequency(14652000);
    // Writing to the document alone does not alter what the model shows: it answers from the texts
    // of its last refresh.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("145.000"));
    EXPECT_TRUE(model.refresh());
    // Counted since the spy was set up, so this one signal is the second refresh's.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("146.520"));
}

TEST(ChannelTableView, ReadOnlyCellsTakeNoEdit) {
    RadioDocument document = NewDocument();
    ChannelTableModel model(document);
    int commits = 0;
    // setData hands the typed text to this handler, which stands in for the code that changes the
    // document. It only counts and accepts, so the test can tell whether an edit got that far.
    model.setCommit([&](int, TableColumn, const QString&) {
        ++commits;
        return true;
    });
    const QModelIndex receive = model.index(0, static_cast<int>(TableColumn::Receive));
    model.setReadOnly(true);
    EXPECT_FALSE(model.flags(receive).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.setData(receive, QStringLiteral("146.52")));
    model.setReadOnly(false);
    EXPECT_TRUE(model.setData(receive, QStringLiteral("146.52")));
    // Two edits were tried and one arrived: the read-only model refused the first without asking
    // the handler.
    EXPECT_EQ(commits, 1);
}

// Copy: a header and a line per programmed row, tab-separated for a spreadsheet, and the same
// as a channel CSV; empty memories, Home and the VFOs have nothing to copy.
TEST(ChannelTableCopy, SelectedRowsInTheColumnsOfTheChannelCsv) {
    TableRun run(ChannelDocument(3));
    // Given out of order and mixed on purpose. Only memories 1 to 3 are programmed, so 5 is empty,
    // 0 is Home and -1 a VFO; 1 and 3 remain, and they come out in ascending order.
    const CopiedRows copied = run.actions.copy({3, 1, 5, 0, -1});
    EXPECT_EQ(copied.rows, 2);
    // Spelled out and not built from ChannelCsvColumns, so that a change to the column list fails
    // here. The CSV form below is built from that list.
    const std::string header =
        "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\tDtcsCode\t"
        "DtcsPolarity\tRxDtcsCode\tCrossMode\tMode\tTStep\tSkip\tPower\tComment\tURCALL\t"
        "RPT1CALL\tRPT2CALL\tDVCODE\n";
    ASSERT_EQ(copied.text.substr(0, header.size()), header);
    std::string expectedCsv = CsvLine({ChannelCsvColumns.begin(), ChannelCsvColumns.end()});
    for (const int channel : {1, 3}) {
        expectedCsv += CsvLine(ChannelCsvFields(run.current(), channel, true));
    }
    EXPECT_EQ(copied.csv, expectedCsv);
    std::string expectedText = header;
    for (const int channel : {1, 3}) {
        std::string line;
        for (const std::string& field : ChannelCsvFields(run.current(), channel, true)) {
            // The tab goes before each field but the first. This relies on the first field,
            // Location, not being empty, since an empty line is how the first field is recognized.
            line += (line.empty() ? "" : "\t") + field;
        }
        expectedText += line + "\n";
    }
    EXPECT_EQ(copied.text, expectedText);
}

// Every programmed memory is byte for byte what it was after a copy and a paste into a new
// document: record, in-use and skip bits, name and comment.
TEST(ChannelTableCopy, CopyThenPasteIntoANewDocumentReproducesEveryChannel) {
    const RadioDocument source = ChannelDocument(70);
    // The run works on its own copy of the document, so source stays as the reference for the
    // comparisons below.
    TableRun from(source);
    std::vector<int> all;
    for (int n = 1; n <= 70; ++n) {
        all.push_back(n);
    }
    for (const bool asCsv : {false, true}) {
        SCOPED_TRACE(asCsv);
        const CopiedRows copied = from.actions.copy(all);
        // A fresh document for each format, so that the second paste cannot pass on what the first
        // one left. The paste starts at memory 1 and so also replaces the one memory that a new
        // document has programmed.
        TableRun to(NewDocument());
        EXPECT_EQ(to.actions.paste(1, asCsv ? copied.csv : copied.text), 70);
        // What follows << is evaluated only when the check fails, so messages()[0] is not read
        // while the list is empty. The same holds for the paste test below.
        EXPECT_TRUE(to.messages.shown().empty()) << to.messages.messages()[0];
        for (int n = 1; n <= 70; ++n) {
            SCOPED_TRACE(n);
            const auto a = *ChannelRecord(source, n);
            const auto b = *ChannelRecord(std::as_const(to.current()), n);
            // The whole record is compared, so a field that the text form lost would show here
            // even without a column in the table. The in-use and skip bits, name and comment are
            // read separately because they have their own accessors; name and comment count from
            // 0.
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
            EXPECT_EQ(IsChannelInUse(to.current(), n), IsChannelInUse(source, n));
            EXPECT_EQ(IsChannelSkipped(to.current(), n), IsChannelSkipped(source, n));
            EXPECT_EQ(to.current().channelName(n - 1), source.channelName(n - 1));
            EXPECT_EQ(to.current().channelComment(n - 1), source.channelComment(n - 1));
        }
        EXPECT_EQ(to.documents.history.undoName(), "Paste 70 channels");
    }
}

// Rows a spreadsheet pastes (tab-separated, with or without the header, perhaps with a decimal
// comma) land where the import, started at the same memory, puts the same rows.
TEST(ChannelTablePaste, SpreadsheetRowsLandAsTheImportPlacesThem) {
    const std::string rows =
        testing::ChannelCsvRow(1, 1) + testing::ChannelCsvRow(2, 2) + testing::ChannelCsvRow(3, 3);
    // The expected document comes from the import itself and not from written-out values, so the
    // test holds paste to the import's placement whatever that rule is.
    RadioDocument expected = NewDocument();
    BandMemory bands;
    ChannelImportOptions options;
    options.start = 10;
    // An assert, because if the import took fewer rows, every comparison below would be made
    // against the wrong document.
    ASSERT_EQ(ImportChannels(expected, testing::ChannelCsvHeader() + rows, options, bands).imported,
              3);
    const auto tabbed = [](std::string text, bool decimalComma) {
        // The Comment column is the only one with blanks, none with commas.
        std::string out;
        bool inNumber = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // The test looks at the input character and writes to a separate string, so a comma
            // made from a decimal point is not turned into a tab in its turn: "146.520000,x"
            // becomes "146,520000", a tab and "x".
            if (c == ',') {
                out += '\t';
            } else if (c == '.' && decimalComma) {
                out += ',';
            } else {
                out += c;
            }
            inNumber = std::isdigit(static_cast<unsigned char>(c)) != 0;
        }
        (void)inNumber;
        return out;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"tabs with the header", tabbed(testing::ChannelCsvHeader() + rows, false)},
        {"tabs without a header", tabbed(rows, false)},
        {"decimal comma", tabbed(testing::ChannelCsvHeader() + rows, true)},
        {"decimal comma without a header", tabbed(rows, true)},
        {"commas with the header", testing::ChannelCsvHeader() + rows},
        {"commas without a header", rows},
        {"line feeds only",
         [&] {
             std::string text = tabbed(rows, false);
             // Drops the carriage returns so that lines end in a line feed alone, as text from
             // some programs does.
             std::erase(text, '\r');
             return text;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableRun run(NewDocument());
        EXPECT_EQ(run.actions.paste(10, c.text), 3);
        EXPECT_TRUE(run.messages.shown().empty()) << run.messages.messages()[0];
        // The whole document is compared, so a paste that changed anything beyond the three
        // memories would fail too.
        EXPECT_EQ(run.current(), expected);
    }
}

TEST(ChannelTablePaste, RefusedRowsAreNamedAndTheOthersLand) {
    TableRun run(NewDocument());
    const std::string text = "Location\tName\tFrequency\n"
                             "1\tONE\t146.520000\n"
                             "2\tBAD\t52.525000\n"
                             "3\tTHREE\t446.000000\n";
    // Pasted at memory 20 although the Location column says 1 to 3: the place comes from where the
    // paste starts. Three columns are enough; the rest may be missing.
    run.actions.paste(20, text);
    ASSERT_EQ(run.messages.shown().size(), 1u);
    const std::string shown = run.messages.shown()[0].message.text;
    // Rows are counted with the header as row 1, as a spreadsheet numbers them, so the second
    // channel, BAD, is row 3.
    EXPECT_NE(shown.find("row 3, Frequency"), std::string::npos) << shown;
    EXPECT_EQ(Text(run.current(), 20, TableColumn::Name), "ONE");
    // Where the rows after a refused one go is the import's placement rule.
    EXPECT_TRUE(Text(run.current(), 21, TableColumn::Name) == "THREE" ||
                Text(run.current(), 22, TableColumn::Name) == "THREE");
    EXPECT_NE(Text(run.current(), 21, TableColumn::Name), "BAD");
    // The step counts the rows that landed, 2, and not the 3 that were pasted.
    EXPECT_EQ(run.documents.history.undoName(), "Paste 2 channels");
    // A paste starts at a memory.
    run.messages.clear();
    // 71 is the first scan limit, just past the last of the 70 memories. The paste is refused with
    // one message, counted from the clear above.
    EXPECT_EQ(run.actions.paste(71, text), 0);
    EXPECT_EQ(run.messages.shown().size(), 1u);
}

TEST(ChannelTableClear, ClearsTheMemoriesButNotMemoryOneOrTheScanLimits) {
    TableRun run(ChannelDocument(10));
    const RadioDocument before = run.current();
    // Memory 1 and scan limit 71 are passed over without refusing the rest, so the count is 3:
    // memories 3, 4 and 5.
    EXPECT_EQ(run.actions.clear({1, 3, 4, 5, 71}), 3);
    EXPECT_TRUE(IsBlankChannel(run.current(), 4));
    EXPECT_FALSE(IsEmptyChannel(run.current(), 1));
    EXPECT_FALSE(IsEmptyChannel(run.current(), 71));
    EXPECT_EQ(run.documents.history.undoName(), "Clear 3 channels");
    for (int bank = 0; bank < kBankCount; ++bank) {
        // Clearing leaves gaps where the memories were; it does not close them up or shrink a
        // bank.
        EXPECT_EQ(BankSize(run.current(), bank), BankSize(before, bank));
    }
    EXPECT_EQ(run.actions.clear({1, 71}), 0); // nothing to clear: no step
    // The name is still the first clear's, which shows that the second one added no step to the
    // history.
    EXPECT_EQ(run.documents.history.undoName(), "Clear 3 channels");
}

TEST(ChannelTableMove, MovesAsTheListsMoveUpAndMoveDown) {
    TableRun run(ChannelDocument(10));
    RadioDocument expected = run.current();
    SwapChannels(expected, 4, 5);
    // The two swaps move the block 5, 6 up by one: 4 5 6 becomes 5 4 6, then 5 6 4. The memory
    // that was above the block ends below it. The order matters, as the block's upper memory has
    // to go first to make room for the next.
    SwapChannels(expected, 5, 6);
    const auto moved = run.actions.move({5, 6}, -1);
    ASSERT_TRUE(moved);
    // move returns the memories' new numbers, so that the caller can keep them selected.
    EXPECT_EQ(*moved, (std::vector<int>{4, 5}));
    // The comparison below covers the whole document, bank cursors included, so the expected one
    // has them checked after the swaps.
    CheckBankCursors(expected);
    EXPECT_EQ(run.current(), expected);
    EXPECT_EQ(run.documents.history.undoName(), "Move 2 channels");
    EXPECT_TRUE(run.actions.move({7}, +1));
    // A single memory is named by its label, several by their count.
    EXPECT_EQ(run.documents.history.undoName(), "Move 1-07");
    // Memory 1 has nothing above it, so the whole block stays, memory 2 included; 80 is the last
    // scan limit and likewise has no place below it to go to.
    EXPECT_FALSE(run.actions.move({1, 2}, -1));
    EXPECT_FALSE(run.actions.move({80}, +1));
    EXPECT_FALSE(run.actions.move({0}, +1)); // Home and the VFOs stay
}

TEST(ChannelTableMove, DraggedRowsGoBeforeTheRowTheyAreDroppedOn) {
    TableRun run(ChannelDocument(10));
    const RadioDocument before = run.current();
    const auto moved = run.actions.moveTo({2, 3}, 7);
    ASSERT_TRUE(moved);
    // Taking out 2 and 3 shifts 4, 5 and 6 up by two places, so "before 7" comes to mean places 5
    // and 6; memory 7 itself does not move.
    EXPECT_EQ(*moved, (std::vector<int>{5, 6}));
    // 1, 4, 5, 6, 2, 3, 7 ...
    const int expectedOrder[] = {1, 4, 5, 6, 2, 3, 7, 8};
    for (int place = 1; place <= 8; ++place) {
        SCOPED_TRACE(place);
        // expectedOrder gives for each place the memory that stood there before: place 5 now holds
        // old memory 2. Names identify the memories, as each has its own.
        EXPECT_EQ(Text(run.current(), place, TableColumn::Name),
                  Text(before, expectedOrder[place - 1], TableColumn::Name));
    }
    EXPECT_EQ(run.documents.history.undoName(), "Move 2 channels");
}

TEST(ChannelTableSort, SortsTheSelectedMemoriesByFrequencyOrNameAsOneStep) {
    TableRun run(ChannelDocument(12));
    EXPECT_TRUE(run.actions.sort({1, 2, 3, 4, 5, 6}, SortKey::Frequency));
    EXPECT_EQ(run.documents.history.undoName(), "Sort memories");
    std::vector<std::int32_t> frequencies;
    for (int n = 1; n <= 6; ++n) {
        frequencies.push_back(ChannelAt(run.current(), n)->rxFrequency());
    }
    EXPECT_TRUE(std::is_sorted(frequencies.begin(), frequencies.end()));
    EXPECT_EQ(Text(run.current(), 7, TableColumn::Name), "R07"); // outside the selection
    // The names follow the original numbers, so sorting by name also undoes the frequency order,
    // and R01 to R06 are back in memories 1 to 6. The later sort by frequency therefore has work
    // to do again.
    EXPECT_TRUE(run.actions.sort({1, 2, 3, 4, 5, 6}, SortKey::Name));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Text(run.current(), n, TableColumn::Name), "R0" + std::to_string(n));
    }
    EXPECT_FALSE(run.actions.sort({1, 2, 3}, SortKey::Name)); // already in order: no step
    // One memory: its bank (here banks of ten).
    EXPECT_TRUE(run.actions.sort({4}, SortKey::Frequency));
    // Emptied first, or the six values from the earlier check would stand in front of the bank's
    // ten.
    frequencies.clear();
    for (int n = 1; n <= 10; ++n) {
        frequencies.push_back(ChannelAt(run.current(), n)->rxFrequency());
    }
    EXPECT_TRUE(std::is_sorted(frequencies.begin(), frequencies.end()));
    EXPECT_EQ(Text(run.current(), 11, TableColumn::Name), "R11");
}

// Undo after each kind of action gives back the document as it was, byte for byte.
TEST(ChannelTableUndo, EachActionIsOneStepThatUndoTakesBack) {
    const RadioDocument start = ChannelDocument(20);
    struct Case {
        const char* name;
        std::function<void(ChannelTableActions&)> act;
    };
    const Case cases[] = {
        {"paste",
         [](ChannelTableActions& a) {
             a.paste(30, testing::ChannelCsvRow(1, 4) + testing::ChannelCsvRow(2, 5));
         }},
        {"clear",
         [](ChannelTableActions& a) {
             a.clear({2, 3, 9});
         }},
        {"cut", [](ChannelTableActions& a) { a.clear({2}, "Cut"); }},
        {"move",
         [](ChannelTableActions& a) {
             a.move({3, 4}, +1);
         }},
        {"drag", [](ChannelTableActions& a) { a.moveTo({15}, 1); }},
        {"sort",
         [](ChannelTableActions& a) {
             a.sort({1, 2, 3, 4, 5, 6, 7}, SortKey::Frequency);
         }},
        {"sort a bank", [](ChannelTableActions& a) { a.sort({12}, SortKey::Frequency); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case: its history starts at this document, so what is undone can only
        // be the step of this one action.
        TableRun run(start);
        c.act(run.actions);
        // The action must have changed something, or the comparison after undo would hold without
        // undo having done anything.
        ASSERT_NE(run.current(), start);
        ASSERT_TRUE(run.documents.history.canUndo());
        ASSERT_TRUE(run.documents.undo());
        EXPECT_EQ(run.current(), start);
        // One undo was enough to empty the history, so the action recorded a single step, however
        // many channels it touched.
        EXPECT_FALSE(run.documents.history.canUndo());
        // Being back where the history started also clears the modified mark, so an undone action
        // does not leave the document looking changed.
        EXPECT_FALSE(run.documents.state.Modified);
    }
}

} // namespace
} // namespace zelmora::channels
