// Channel CSV rows stored by the edit dialog's rules: its checks refuse rows, the round trip keeps
// every field that has a column, and a refused row stops the import unless bad rows are skipped.

#include "channels/channel_import.h"
#include "model/channel_csv.h"
#include "model/channel_numbering.h"
#include "model/channel_value_texts.h"
#include "model/csv_table.h"
#include "model/new_document.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace zelmora::channels {
namespace {

// A fresh document, which is the starting point of each import and, kept as a copy, the measure
// for "nothing changed".
RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// Runs one import with a band memory of its own, so nothing remembered from one import can
// influence the next. With the default options a refused row stops the whole import.
ChannelImportResult Import(RadioDocument& document, const std::string& csv,
                           ChannelImportOptions options = {}) {
    BandMemory bands;
    return ImportChannels(document, csv, options, bands);
}

// Turns notes into the text a user reads, such as "row 3, Duplex: ...", so a test checks row,
// column and reason in one comparison.
std::vector<std::string> Notes(const std::vector<CsvNote>& notes) {
    std::vector<std::string> texts;
    for (const CsvNote& note : notes) {
        texts.push_back(FormatCsvNote(note));
    }
    return texts;
}

// Every kind of channel the CSV carries: simplex with a stored shift, minus, plus, a separate
// transmit frequency, each tone mode, every step and power, AM, skip, names with blanks and the
// small z, comments with commas and quotes, and a scan limit.
RadioDocument EveryChannelKind() {
    RadioDocument document = NewDocument();
    for (int channel = 1; channel <= 24; ++channel) {
        // The record is a handle into the document, so its setters change the channel although the
        // handle itself is const.
        const MemoryChannel record = *ChannelAt(document, channel);
        // The remainders used below have different periods, so frequencies, directions, steps and
        // powers meet in many combinations over the 24 channels.
        const int kind = channel % 4;
        // Units of 10 Hz, with three bands in turn: channel 1 gets 146.525 MHz, channel 2 gets
        // 851.0625 MHz and channel 3 gets 440.2875 MHz. All 24 values lie inside the radio's bands
        // and outside the gaps at 800 MHz, otherwise the import would refuse its own export.
        const std::int32_t rx = channel % 3 == 0   ? 44025000 + channel * 1250
                                : channel % 3 == 1 ? 14652000 + channel * 500
                                                   : 85101250 + channel * 2500;
        record.setProgrammed(true);
        record.setRxFrequency(rx);
        record.setOffsetDirection(kind);
        // The shift fits the band: 45 MHz at 800 MHz, 600 kHz below 300 MHz, and between them 5
        // MHz plus 5 kHz for each channel number, so channel 3 has 5.015 MHz and a mixed-up row
        // would show.
        const std::int32_t shift = rx >= 80000000   ? 4500000
                                   : rx >= 30000000 ? 500000 + channel * 500
                                                    : 60000;
        // One field has two meanings. With a separate transmit frequency it holds that frequency
        // itself, here 1 MHz above receive; otherwise it holds the shift, which simplex channels
        // store too.
        record.setShiftOrTx(kind == kOffsetSeparateTx ? rx + 100000 : shift);
        // The tone mode changes every four channels while the direction changes with each one, so
        // the first 16 channels already pair every direction with every tone mode.
        record.setToneMode(channel / 4 % 4);
        record.setToneIndex(channel % 39);
        record.setDcsIndex(channel * 4 % 104);
        // At 800 MHz only the steps 2 and 5 are used, for even and odd channels; elsewhere the
        // index runs through 0 to 6.
        record.setTuneStep(rx >= 80000000 ? 2 + channel % 2 * 3 : channel % 7);
        // Both flags follow step 2, which is 12.5 kHz. An imported row with that step gets rxref
        // as well, so the comparison after the round trip can hold.
        record.setRxref(record.tuneStep() == 2);
        record.setTxref(record.tuneStep() == 2);
        record.setPower(channel % 4);
        record.setAm(channel % 5 == 0);
        // Odd channels get a leading blank and a small z, as in " z7", and even ones a dash, as in
        // "R-8". None is longer than five characters, so the import has no reason to cut a name
        // and warn.
        const std::string tag =
            channel % 2 ? " z" + std::to_string(channel) : "R-" + std::to_string(channel);
        record.setAlphaTag(tag);
        SetChannelInUse(document, channel, true);
        SetChannelSkipped(document, channel, channel % 6 == 0);
        document.setChannelName(channel - 1, tag);
        // The odd channels' comments contain both a comma and double quotes, which the CSV must
        // quote on the way out and restore on the way in.
        document.setChannelComment(channel - 1, channel % 2 ? "say \"hi\", ok" : "");
    }
    // Channel 71 is a scan limit. It makes sure that the export marks such a row in a way the
    // import accepts.
    const MemoryChannel limit = *ChannelAt(document, 71);
    limit.setProgrammed(true);
    limit.setRxFrequency(44000000);
    limit.setTuneStep(5);
    return document;
}

TEST(ChannelImport, ExportThenImportIntoANewDocumentKeepsEveryFieldWithAColumn) {
    const RadioDocument original = EveryChannelKind();
    RadioDocument imported = NewDocument();
    const ChannelImportResult result = Import(imported, ExportChannelsCsv(original, false));
    // The first note is looked up only when the check fails, that is when the list has an entry; a
    // passing check never evaluates the message.
    EXPECT_TRUE(result.refused.empty()) << Notes(result.refused)[0];
    // Each warning becomes a failure of its own with its text, as a file from our own export must
    // give the import nothing to change.
    for (const std::string& warning : Notes(result.warnings)) {
        ADD_FAILURE() << warning;
    }
    // The range covers the scan limits above 70 too. Channels that are not programmed in the
    // original are skipped.
    for (int channel = 1; channel <= 80; ++channel) {
        const ConstMemoryChannel a = *ChannelAt(original, channel);
        if (!a.programmed()) {
            continue;
        }
        // The imported document is not const, so it is viewed as const here to get the same
        // read-only record as from the original.
        const ConstMemoryChannel b = *ChannelAt(std::as_const(imported), channel);
        const std::string label = ChannelLabel(original, channel);
        EXPECT_EQ(b.rxFrequency(), a.rxFrequency()) << label;
        EXPECT_EQ(b.shiftOrTx(), a.shiftOrTx()) << label;
        EXPECT_EQ(b.offsetDirection(), a.offsetDirection()) << label;
        EXPECT_EQ(b.toneMode(), a.toneMode()) << label;
        EXPECT_EQ(b.toneIndex(), a.toneIndex()) << label;
        EXPECT_EQ(b.dcsIndex(), a.dcsIndex()) << label;
        EXPECT_EQ(b.tuneStep(), a.tuneStep()) << label;
        EXPECT_EQ(b.rxref(), a.rxref()) << label;
        EXPECT_EQ(b.power(), a.power()) << label;
        EXPECT_EQ(b.am(), a.am()) << label;
        EXPECT_TRUE(std::equal(a.alphaTagCodes().begin(), a.alphaTagCodes().end(),
                               b.alphaTagCodes().begin()))
            << label;
        EXPECT_EQ(IsChannelSkipped(imported, channel), IsChannelSkipped(original, channel))
            << label;
        // Names and comments are looked up by slot and not by channel number; a channel without a
        // slot has none to compare.
        if (const auto slot = ChannelSlot(channel)) {
            EXPECT_EQ(imported.channelComment(*slot), original.channelComment(*slot)) << label;
            EXPECT_EQ(imported.channelName(*slot), original.channelName(*slot)) << label;
        }
    }
    // A second export must give the same text, which also catches a column that the checks above
    // do not compare.
    EXPECT_EQ(ExportChannelsCsv(imported, false), ExportChannelsCsv(original, false));
}

TEST(ChannelImport, TheExtendedExportKeepsTheFieldsWithoutAColumn) {
    RadioDocument original = EveryChannelKind();
    const MemoryChannel record = *ChannelAt(original, 7);
    record.setPagingMode(2);
    record.setPageCodeDigit(0, 4);
    record.setAlphaDisplay(true);
    record.setPriority(true);
    record.setBaud9600Off(false);
    // Channel 8 stays programmed but is taken out of use, a state the extended export has to carry
    // as well.
    SetChannelInUse(original, 8, false);
    RadioDocument imported = NewDocument();
    const ChannelImportResult result = Import(imported, ExportChannelsCsv(original, true));
    ASSERT_TRUE(result.refused.empty()) << Notes(result.refused)[0];
    const ConstMemoryChannel b = *ChannelAt(std::as_const(imported), 7);
    EXPECT_EQ(b.pagingMode(), 2);
    EXPECT_EQ(b.pageCodeDigit(0), 4);
    EXPECT_TRUE(b.alphaDisplay());
    EXPECT_TRUE(b.priority());
    EXPECT_FALSE(b.baud9600Off());
    EXPECT_FALSE(IsChannelInUse(imported, 8));
    // The user's own comment must come back as it was, with nothing of the extra fields left in
    // it.
    EXPECT_EQ(imported.channelComment(6), original.channelComment(6));
}

TEST(ChannelImport, TheEditDialogsChecksRefuseRowsByTheirColumn) {
    struct Case {
        const char* row; // Location,Frequency,Duplex,Offset,TStep
        const char* refusal;
    };
    // Rows are counted with the header as row 1, so the single data row is row 2. A "split" Offset
    // is the transmit frequency itself, so 200.0 is judged directly. With "+" the sum is judged:
    // 179.5 and 0.6 make 180.1 MHz, just past the end of the band at 180, although the receive
    // frequency is allowed.
    const Case cases[] = {
        {"5,52.525,,,5",
         "row 2, Frequency: 52.525 MHz is outside the radio's bands (110-180, 300-520 and "
         "800-999 MHz)"},
        {"5,200.0,,,5",
         "row 2, Frequency: 200.000 MHz is outside the radio's bands (110-180, 300-520 and "
         "800-999 MHz)"},
        {"5,835.0,,,12.5",
         "row 2, Frequency: 835.000 MHz lies in a gap of the radio's 800 MHz band (824-849 and "
         "869-894 MHz are left out)"},
        {"5,146.52,split,200.0,5",
         "row 2, Offset: the transmit frequency 200.000 MHz is outside the radio's bands "
         "(110-180, 300-520 and 800-999 MHz)"},
        {"5,179.5,+,0.6,5",
         "row 2, Offset: the transmit frequency 180.100 MHz is outside the radio's bands "
         "(110-180, 300-520 and 800-999 MHz)"},
    };
    for (const Case& c : cases) {
        RadioDocument document = NewDocument();
        const RadioDocument before = document;
        const ChannelImportResult result = Import(
            document, std::string("Location,Frequency,Duplex,Offset,TStep\n") + c.row + "\n");
        EXPECT_EQ(Notes(result.refused), std::vector<std::string>{c.refusal}) << c.row;
        // The whole document is compared, so a refused row must not leave behind the fields that
        // were read before the faulty one.
        EXPECT_EQ(document, before) << c.row;
    }
}

TEST(ChannelImport, TheFirstFieldTheDialogMeetsDecidesARefusal) {
    struct Case {
        const char* row; // Location,Frequency,Comment
        const char* refusal;
    };
    // The first two rows each have two faults, and the expected text shows which one is reported.
    // The last row has a bad value that a later one for the same key replaces, so it is accepted;
    // the null refusal stands for that.
    const Case cases[] = {
        // Priority Chan is disabled for a scan limit and comes before 9600 Baud.
        {"71,146.52,Scan limit PS-1L [priority=on baud9600=maybe]",
         "row 2, Comment: the field cannot be changed for PS-1L (it is disabled in the edit "
         "dialog)"},
        // The paging mode comes before it.
        {"71,146.52,Scan limit PS-1L [paging=bogus priority=on]",
         "row 2, Comment: 'bogus' is none of: None, Trigger Page, Page, Code Squelch"},
        // The last value given for a key counts.
        {"5,146.52,[mask=maybe mask=on]", nullptr},
    };
    for (const Case& c : cases) {
        RadioDocument document = NewDocument();
        const ChannelImportResult result =
            Import(document, std::string("Location,Frequency,Comment\n") + c.row + "\n");
        EXPECT_EQ(Notes(result.refused),
                  c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{})
            << c.row;
    }
}

TEST(ChannelImport, ARefusedRowStopsTheImportUnlessBadRowsAreSkipped) {
    // The header is row 1, so the row for channel 4 is row 3. It is the only one refused, for its
    // "off" in Duplex.
    const std::string csv = "Location,Frequency,Duplex,Offset\n"
                            "3,146.52,,\n"
                            "4,146.52,off,\n"
                            "5,145.0,split,440.0\n";
    RadioDocument document = NewDocument();
    const RadioDocument before = document;
    const ChannelImportResult all = Import(document, csv);
    EXPECT_EQ(Notes(all.refused),
              std::vector<std::string>{"row 3, Duplex: the radio has no transmit inhibit"});
    // Even the sound row for channel 3, which stands before the refused one, is not stored:
    // without skipping, the import is all or nothing.
    EXPECT_EQ(document, before);
    EXPECT_FALSE(all.changed);

    ChannelImportOptions skipBad;
    skipBad.skipBad = true;
    // Runs on the same document, which the first import left unchanged.
    const ChannelImportResult skipped = Import(document, csv, skipBad);
    EXPECT_EQ(skipped.imported, 2);
    EXPECT_TRUE(skipped.changed);
    EXPECT_EQ(ChannelAt(document, 3)->rxFrequency(), 14652000);
    // The three Locations are distinct memories, so the rows are placed by them. The refused row
    // leaves memory 4 empty and the next row does not move up.
    EXPECT_FALSE(ChannelAt(document, 4)->programmed());
    // For a split row the Offset of 440.0 is stored as the transmit frequency, not as a shift.
    EXPECT_EQ(ChannelAt(document, 5)->shiftOrTx(), 44000000);
    // The dialog's offset warning reaches the result; the row is stored.
    ASSERT_EQ(skipped.warnings.size(), 1u);
    // Row 4 is the split row: from 145 to 440 MHz is 295 MHz, well over the limit named in the
    // warning.
    EXPECT_EQ(skipped.warnings[0].line, 4);
    EXPECT_NE(skipped.warnings[0].reason.find("Transmit offset greater than 99.95"),
              std::string::npos);
}

TEST(ChannelImport, ABlankCellKeepsWhatTheDialogShowsAsAMissingColumnDoes) {
    const std::string header = "Location,Frequency,Mode,Power,TStep\n";
    RadioDocument document = NewDocument();
    // The channel is programmed first, so that a blank cell later has stored values to keep.
    ASSERT_TRUE(Import(document, header + "5,146.52,AM,Low2,12.5\n").refused.empty());
    const RadioDocument programmed = document;
    // Each of the three columns is blank once, and in the last row all three are, two of them with
    // a space in the cell, which must count as blank too.
    const char* const rows[] = {"5,146.52,,Low2,12.5", "5,146.52,AM,,12.5", "5,146.52,AM,Low2,",
                                "5,146.52, , ,"};
    for (const char* row : rows) {
        const ChannelImportResult result = Import(document, header + row + "\n");
        EXPECT_EQ(Notes(result.refused), std::vector<std::string>{}) << row;
        EXPECT_EQ(Notes(result.warnings), std::vector<std::string>{}) << row;
        // Every row goes into the same document and must leave it equal to the programmed one, so
        // a lost AM, Low2 or 12.5 shows at once.
        EXPECT_EQ(document, programmed) << row;
    }
}

TEST(ChannelImport, AFileInTheWindowsCodePageKeepsItsAccentsAsAUtf8FileDoes) {
    struct Case {
        const char* encoding;
        const char* comment; // "Café € 5"
    };
    // The same comment in both encodings: the accented letter takes two bytes in UTF-8 and one in
    // Windows-1252, the euro sign three and one.
    const Case cases[] = {
        {"UTF-8", "Caf\xC3\xA9 \xE2\x82\xAC 5"},
        {"Windows-1252", "Caf\xE9 \x80 5"},
    };
    for (const Case& c : cases) {
        RadioDocument document = NewDocument();
        const ChannelImportResult result = Import(
            document, std::string("Location,Frequency,Comment\r\n5,146.52,") + c.comment + "\r\n");
        EXPECT_EQ(Notes(result.refused), std::vector<std::string>{}) << c.encoding;
        EXPECT_EQ(Notes(result.warnings), std::vector<std::string>{}) << c.encoding;
        // The document stores Windows-1252 bytes, so the UTF-8 file has to be converted and the
        // other taken as it is. Channel 5 has its comment at index 4.
        EXPECT_EQ(document.channelComment(4), "Caf\xE9 \x80 5") << c.encoding;
    }
}

TEST(ChannelImport, AHandWrittenFileAsSuchFilesLookImports) {
    // The text starts with a UTF-8 byte order mark, which must not become part of the first
    // column's name. It also has a blank line, a quoted comment with a comma, and columns at the
    // end that stay empty.
    const std::string csv =
        "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
        "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\r\n"
        "1,Simplx,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,National calling,,,\r\n"
        "\r\n"
        "2,W1AW,147.000000,+,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,S,\"Club, Tue 8pm\",,,\r\n"
        "3,UHF,442.100000,+,5.000000,TSQL,88.5,131.8,023,NN,NFM,25.00,,,,,\r\n"
        "4,DCS,443.500000,-,5.000000,DTCS,88.5,88.5,074,NN,FM,12.50,,,,,\r\n";
    RadioDocument document = NewDocument();
    const ChannelImportResult result = Import(document, csv);
    EXPECT_TRUE(result.refused.empty());
    EXPECT_EQ(result.imported, 4);
    // "Simplx" has six characters and the radio shows five. The NFM row is the third data row but
    // is reported as row 5, because the header and the blank line are counted too.
    EXPECT_EQ(Notes(result.warnings),
              (std::vector<std::string>{"row 2, Name: 'Simplx' is cut to 'Simpl'",
                                        "row 5, Mode: NFM is stored as FM"}));
    EXPECT_EQ(document.channelName(0), "Simpl");
    EXPECT_EQ(document.channelComment(1), "Club, Tue 8pm");
    EXPECT_TRUE(IsChannelSkipped(document, 2));
    const ConstMemoryChannel uhf = *ChannelAt(std::as_const(document), 3);
    // TSQL takes its tone from cToneFreq: 131.8 is stored and the 88.5 in rToneFreq is not. The
    // tone table holds tenths of a hertz, hence 1318.
    EXPECT_EQ(uhf.toneMode(), kToneEncodeDecode);
    EXPECT_EQ(CtcssToneTable[static_cast<std::size_t>(uhf.toneIndex())], 1318);
    const ConstMemoryChannel dcs = *ChannelAt(std::as_const(document), 4);
    EXPECT_EQ(dcs.toneMode(), kToneDcs);
    // A TStep of 12.50 is stored as step 2, and rxref is switched on with it although the file has
    // no such column.
    EXPECT_EQ(dcs.tuneStep(), 2);
    EXPECT_TRUE(dcs.rxref());
}

// Files in the shapes published channel lists take: what each fixture must show, whatever its
// quirk, is that every data row is stored or refused with a reason, that no memory stays empty
// while a later row is refused for lack of room, and that no scan limit changes unless a row
// says it is one.
struct PublishedFile {
    // The label that a failure is traced with, next to the CSV text and what the import must make
    // of it.
    const char* shape;
    std::string csv;
    int stored;                     // rows that get a channel
    std::vector<std::string> kinds; // the kinds of warning met
};

// The column line that most fixtures share; a fixture with other columns writes its own.
std::string Header() {
    return "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
           "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
}

// Builds rows with Locations from 0 up. The frequency grows from the row number: row 5 gets
// 145.005 MHz, and 600 rows end at 147.599 MHz, so all of them, with their shift of 0.6 MHz, stay
// inside the band.
std::string ManyRows(int count) {
    std::string csv = Header();
    for (int i = 0; i < count; ++i) {
        char row[160];
        std::snprintf(row, sizeof row,
                      "%d,RPT%d,%d.%03d000,+,0.600000,Tone,100.0,88.5,023,NN,FM,"
                      "5.00,,Club %d,,,,\r\n",
                      i, i, 144 + i % 4, i % 1000, i);
        csv += row;
    }
    return csv;
}

std::vector<PublishedFile> PublishedFiles() {
    // The order matters: the test after the next one picks fixtures by their position, so a new
    // one belongs at the end. Stored counts every row the radio can take, whatever its Location
    // says; of the 600 rows only 70 find a memory. These are RPT0 to RPT69, short enough to be
    // kept whole, so no name warning is expected.
    return {
        {"Locations from 0 and past 80",
         Header() + "0,Call,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n"
                    "1,W1AW,147.000000,+,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,,,,,,\r\n"
                    "85,UHF,442.100000,+,5.000000,TSQL,88.5,131.8,023,NN,FM,25.00,,,,,,\r\n"
                    "120,Rpt,145.110000,-,0.600000,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n",
         4,
         {}},
        {"6.25 kHz steps",
         Header() + "1,FRS1,462.562500,,0.000000,,88.5,88.5,023,NN,NFM,6.25,,,,,,\r\n"
                    "2,GMRS,462.550000,+,5.000000,Tone,141.3,88.5,023,NN,FM,6.25,,,,,,\r\n"
                    "3,PMR1,446.006250,,0.000000,,88.5,88.5,023,NN,NFM,6.25,,,,,,\r\n"
                    "4,800,851.012500,-,45.000000,,88.5,88.5,023,NN,FM,6.25,,,,,,\r\n",
         4,
         {"NFM stored as FM", "Tune step the radio lacks replaced",
          "Frequency rounded to a step of 500 Hz"}},
        {"a stray quote in the middle of a field",
         Header() +
             "1,Roof,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,5/8\" whip on roof,,,,\r\n"
             "2,Next,146.540000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,12\" dish,,,,\r\n"
             "3,Last,146.560000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n",
         3,
         {}},
        {"CR-only line ends",
         "Location,Name,Frequency,Duplex,Offset,TStep\r1,A,146.52,,,5.00\r2,B,147.00,+,0.6,"
         "5.00\r\r3,C,442.10,+,5,25.00\r",
         3,
         {}},
        {"long names with punctuation",
         Header() + "1,\"Marine Channel 16 (calling. distress)\",156.800000,,0.000000,,88.5,88.5,"
                    "023,NN,FM,25.00,,,,,,\r\n"
                    "2,\"K1ABC/R, Mt. Tom\",146.940000,-,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,,"
                    ",,,,\r\n"
                    "3,N.E.,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n",
         3,
         {"Name cut to 5 characters", "Name characters the radio lacks replaced"}},
        {"simplex rows with an Offset",
         Header() + "1,Simp1,146.520000,,0.600000,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n"
                    "2,Simp2,446.000000,,5.000000,,88.5,88.5,023,NN,FM,25.00,,,,,,\r\n"
                    "3,Odd,146.550000,,n/a,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n",
         3,
         {"Offset of a simplex row left out"}},
        {"weather channels at Locations 71 to 75",
         Header() + "1,Local,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n"
                    "71,WX1,162.550000,,0.000000,,88.5,88.5,023,NN,FM,25.00,,NOAA,,,,\r\n"
                    "72,WX2,162.400000,,0.000000,,88.5,88.5,023,NN,FM,25.00,,NOAA,,,,\r\n"
                    "73,WX3,162.475000,,0.000000,,88.5,88.5,023,NN,FM,25.00,,NOAA,,,,\r\n"
                    "74,WX4,162.425000,,0.000000,,88.5,88.5,023,NN,FM,25.00,,NOAA,,,,\r\n"
                    "75,WX5,162.450000,,0.000000,,88.5,88.5,023,NN,FM,25.00,,NOAA,,,,\r\n",
         6,
         {}},
        {"600 rows", ManyRows(600), 70, {}},
    };
}

// Lists each kind of warning once and sorted, so the comparison does not depend on how many rows
// met it or in which order.
std::vector<std::string> KindsOf(const std::vector<CsvNote>& notes) {
    std::vector<std::string> kinds;
    for (const CsvNote& note : notes) {
        if (std::find(kinds.begin(), kinds.end(), note.kind) == kinds.end()) {
            kinds.push_back(note.kind);
        }
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

TEST(ChannelImport, PublishedFilesLoseNoRowTheRadioCanHold) {
    for (const PublishedFile& file : PublishedFiles()) {
        SCOPED_TRACE(file.shape);
        RadioDocument document = NewDocument();
        const RadioDocument before = document;
        ChannelImportOptions options;
        // Without this, the first refused row would stop the import and the later rows could not
        // be checked.
        options.skipBad = true;
        const ChannelImportResult result = Import(document, file.csv, options);
        ASSERT_FALSE(result.error) << *result.error;
        // The header is no data row. Each of the others must have a fate in the result, so no row
        // can vanish without a trace.
        const std::size_t dataRows = ReadCsv(file.csv).size() - 1;
        ASSERT_EQ(result.rows.size(), dataRows);
        int stored = 0;
        bool outOfRoom = false;
        // Indexed by memory number from 1 to 70; entry 0 stays unused.
        std::vector<bool> filled(kLastMemory + 1, false);
        for (const ImportRowFate& fate : result.rows) {
            if (fate.outcome == RowOutcome::Stored) {
                ++stored;
                // Checked fatally because the number is the index into the list on the next line.
                // It also rules out that a row landed on a scan limit.
                ASSERT_TRUE(IsMemory(fate.channel)) << "row " << fate.line;
                // No two rows may get the same memory, as the later one would overwrite the
                // earlier.
                EXPECT_FALSE(filled[static_cast<std::size_t>(fate.channel)]);
                filled[static_cast<std::size_t>(fate.channel)] = true;
                EXPECT_FALSE(outOfRoom) << "row " << fate.line << " stored after one found no room";
            } else {
                ASSERT_EQ(fate.outcome, RowOutcome::Refused);
                ASSERT_TRUE(fate.refusal) << "row " << fate.line;
                EXPECT_FALSE(fate.refusal->reason.empty());
                // Lack of room is recognised by the wording of the refusal. If that text changes
                // it must change here too, or the two checks on outOfRoom pass without testing
                // anything.
                outOfRoom = outOfRoom || fate.refusal->reason == "no memory is left after 70";
            }
        }
        EXPECT_EQ(stored, file.stored);
        EXPECT_EQ(result.imported, file.stored);
        // Rows fill the memories from the first without a gap.
        for (int memory = kFirstMemory; memory <= kLastMemory; ++memory) {
            // With four rows stored, exactly the memories 1 to 4 must be filled.
            EXPECT_EQ(filled[static_cast<std::size_t>(memory)], memory <= stored) << memory;
        }
        // A row may be turned away for lack of room only when all 70 memories are taken.
        if (outOfRoom) {
            EXPECT_EQ(stored, kLastMemory);
        }
        // The stored bytes of the scan limits are compared with the new document. The weather
        // fixture makes this count: its Locations 71 to 75 are scan limits, but its rows do not
        // say so and must go to memories.
        for (int limit = kFirstScanLimit; limit <= kLastScanLimit; ++limit) {
            EXPECT_TRUE(std::equal(ChannelRecord(document, limit)->begin(),
                                   ChannelRecord(document, limit)->end(),
                                   ChannelRecord(before, limit)->begin()))
                << ChannelLabel(document, limit);
        }
        std::vector<std::string> kinds = file.kinds;
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(KindsOf(result.warnings), kinds);
    }
}

TEST(ChannelImport, WhatPublishedFilesHoldArrivesAsTheRadioCanShowIt) {
    const std::vector<PublishedFile> files = PublishedFiles();
    // Imports one fixture by its position in the list above and returns the document.
    const auto imported = [&](std::size_t file) {
        RadioDocument document = NewDocument();
        ChannelImportOptions options;
        options.skipBad = true;
        Import(document, files[file].csv, options);
        return document;
    };
    const RadioDocument quoted = imported(2);
    // A quote in the middle of a field is an ordinary character and stays in the comment.
    EXPECT_EQ(quoted.channelComment(0), "5/8\" whip on roof");
    EXPECT_EQ(quoted.channelComment(1), "12\" dish");
    // The row after the two stray quotes arrives whole, so neither quote made the reader run on
    // across the line end.
    EXPECT_EQ(ChannelAt(quoted, 3)->rxFrequency(), 14656000);

    const RadioDocument named = imported(4);
    // Names are cut to five characters. In "N.E." each full stop becomes a blank, and the result
    // is filled up to five with another one.
    EXPECT_EQ(GetAlphaTag(named, 1), "Marin");
    EXPECT_EQ(GetAlphaTag(named, 2), "K1ABC");
    EXPECT_EQ(GetAlphaTag(named, 3), "N E  ");
    for (int memory = 1; memory <= 3; ++memory) {
        // A channel imported with a name is also set to show it.
        EXPECT_TRUE(ChannelAt(named, memory)->alphaDisplay()) << memory;
    }

    const RadioDocument steps = imported(1);
    // The radio has no step of 6.25 kHz, so one is chosen that reaches the frequency. 462.55 MHz
    // is a multiple of 5 kHz and gets that step; 462.5625 and 851.0125 MHz are not, but are
    // multiples of 12.5 kHz.
    EXPECT_EQ(ChannelAt(steps, 1)->tuneStep(), kTuneStep12_5kHz);
    EXPECT_EQ(ChannelAt(steps, 2)->tuneStep(), kTuneStep5kHz);
    EXPECT_EQ(ChannelAt(steps, 4)->tuneStep(), kTuneStep12_5kHz);

    const RadioDocument simplex = imported(5);
    // With an empty Duplex the Offset counts for nothing, be it a number such as 0.6 or text such
    // as "n/a".
    EXPECT_EQ(ChannelAt(simplex, 1)->offsetDirection(), kOffsetSimplex);
    EXPECT_EQ(ChannelAt(simplex, 3)->offsetDirection(), kOffsetSimplex);

    const RadioDocument weather = imported(6);
    // The row with Location 71 is the second in its file and therefore lands in memory 2. The last
    // weather row is the sixth, with its comment at index 5.
    EXPECT_EQ(ChannelAt(weather, 2)->rxFrequency(), 16255000);
    EXPECT_EQ(weather.channelComment(5), "NOAA");
}

TEST(ChannelImport, ARefusedOrLeftOutRowTakesNoMemory) {
    // All six rows name Location 9, so their places can only come from the start channel and the
    // order of the rows.
    const std::string csv = "Location,Frequency,Duplex\n"
                            "9,146.52,\n"
                            "9,146.54,off\n"
                            "9,52.525,\n"
                            "9,146.56,\n"
                            "9,146.58,\n"
                            "9,146.60,\n";
    RadioDocument document = NewDocument();
    ChannelImportOptions options;
    options.start = 68;
    options.skipBad = true;
    // One flag for each data row, in file order: the fourth, 146.56, is left out. The list may be
    // shorter than the file, and rows past its end are imported.
    options.leftOut = {false, false, false, true};
    const ChannelImportResult result = Import(document, csv, options);
    std::vector<std::string> fates;
    for (const ImportRowFate& fate : result.rows) {
        // Gives each row one text, the channel number, "left out" or the refusal, so that a single
        // comparison covers all fates in order.
        fates.push_back(fate.outcome == RowOutcome::Stored    ? std::to_string(fate.channel)
                        : fate.outcome == RowOutcome::LeftOut ? "left out"
                                                              : FormatCsvNote(*fate.refusal));
    }
    // Counting starts at 68. Two rows are refused and one is left out, and none of them uses up a
    // number, so the next two sound rows get 69 and 70, the last memory.
    EXPECT_EQ(fates, (std::vector<std::string>{
                         "68", "row 3, Duplex: the radio has no transmit inhibit",
                         "row 4, Frequency: 52.525 MHz is outside the radio's bands (110-180, "
                         "300-520 and 800-999 MHz)",
                         "left out", "69", "70"}));
    EXPECT_EQ(ChannelAt(document, 69)->rxFrequency(), 14658000);
}

TEST(ChannelImport, ByLocationOnlyForAFileAsOurExportWritesIt) {
    struct Case {
        const char* rows;
        bool byLocation;
    };
    // One row that cannot be placed by its Location is enough to give up on Locations for the
    // whole file: a number that is no channel, the same number twice, an empty cell, or a scan
    // limit whose Comment does not mark it. The first case has gaps and a marked scan limit and is
    // still taken.
    const Case cases[] = {
        {"3,146.52,\n5,146.54,\n72,146.00,Scan limit PS-1H\n", true},
        {"3,146.52,\n5,146.54,\n72,146.00,\n", false}, // an unmarked row at a scan limit
        {"0,146.52,\n5,146.54,\n", false},
        {"3,146.52,\n3,146.54,\n", false},
        {"3,146.52,\n,146.54,\n", false},
    };
    for (const Case& c : cases) {
        const ChannelCsvPlan plan =
            PlanChannelImport(std::string("Location,Frequency,Comment\n") + c.rows);
        EXPECT_EQ(PlacesByLocation(plan, {}), c.byLocation) << c.rows;
        ChannelImportOptions start;
        start.start = 1;
        // A start channel asks for the rows to be filled in from there, so it overrules even a
        // file whose Locations are all usable.
        EXPECT_FALSE(PlacesByLocation(plan, start)) << c.rows;
    }

    // Our own export: gaps and scan limits stay where they were.
    RadioDocument original = NewDocument();
    // A small file with gaps before 2 and 9 and one marked scan limit, which has to be placed by
    // Location for the round trip to mean anything.
    const ChannelImportResult placed = Import(
        original, "Location,Frequency,Comment\n2,146.52,\n9,147.00,\n71,145.00,Scan limit PS-1L\n");
    ASSERT_TRUE(placed.byLocation);
    ASSERT_EQ(ChannelAt(original, 71)->rxFrequency(), 14500000);
    RadioDocument copy = NewDocument();
    const ChannelImportResult result = Import(copy, ExportChannelsCsv(original, false));
    EXPECT_TRUE(result.byLocation);
    EXPECT_TRUE(result.refused.empty());
    // Equal exports show that the gaps were not closed and that channel 71 was recognised again by
    // its mark.
    EXPECT_EQ(ExportChannelsCsv(copy, false), ExportChannelsCsv(original, false));
}

TEST(ChannelImport, ByLocationRefusesWhatNamesNoMemoryAndScanLimitsOnlyWhenAsked) {
    const std::string csv = "Location,Frequency\n0,146.52\n81,146.54\n71,162.55\n5,146.56\n";
    RadioDocument document = NewDocument();
    ChannelImportOptions options;
    // Placement is forced here. Left to itself the import would see the 0 and the 81 and fill the
    // memories in order, and no Location would be refused.
    options.placement = ImportPlacement::ByLocation;
    options.skipBad = true;
    const ChannelImportResult result = Import(document, csv, options);
    EXPECT_EQ(Notes(result.refused),
              (std::vector<std::string>{
                  "row 2, Location: '0' is not a channel number 1 to 80",
                  "row 3, Location: '81' is not a channel number 1 to 80",
                  "row 4, Location: channel 71 is a scan limit, and the row does not say it is "
                  "one (its Comment would be 'Scan limit PS-1L')"}));
    // Only the row for channel 5 is left.
    EXPECT_EQ(result.imported, 1);

    // Allows unmarked rows to set scan limits. The 0 and the 81 are still refused, as they name no
    // channel at all, so the count rises by one, for channel 71.
    options.scanLimitRows = true;
    RadioDocument asked = NewDocument();
    const ChannelImportResult taken = Import(asked, csv, options);
    EXPECT_EQ(taken.imported, 2);
    EXPECT_EQ(ChannelAt(asked, 71)->rxFrequency(), 16255000);
}

} // namespace
} // namespace zelmora::channels
