// Channel CSV rows stored by the edit dialog's rules: its checks refuse rows, the round trip keeps
// every field that has a column, and a refused row stops the import unless bad rows are skipped.

#include "channels/channel_import.h"
#include "model/channel_csv.h"
#include "model/channel_numbering.h"
#include "model/new_document.h"
#include "model/tone_tables.h"

#include <gtest/gtest.h>

namespace zelmora::channels {
namespace {

RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

ChannelImportResult Import(RadioDocument& document, const std::string& csv,
                           ChannelImportOptions options = {}) {
    BandMemory bands;
    return ImportChannels(document, csv, options, bands);
}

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
        const MemoryChannel record = *ChannelAt(document, channel);
        const int kind = channel % 4;
        const std::int32_t rx = channel % 3 == 0   ? 44025000 + channel * 1250
                                : channel % 3 == 1 ? 14652000 + channel * 500
                                                   : 85101250 + channel * 2500;
        record.setProgrammed(true);
        record.setRxFrequency(rx);
        record.setOffsetDirection(kind);
        const std::int32_t shift = rx >= 80000000   ? 4500000
                                   : rx >= 30000000 ? 500000 + channel * 500
                                                    : 60000;
        record.setShiftOrTx(kind == kOffsetSeparateTx ? rx + 100000 : shift);
        record.setToneMode(channel / 4 % 4);
        record.setToneIndex(channel % 39);
        record.setDcsIndex(channel * 4 % 104);
        record.setTuneStep(rx >= 80000000 ? 2 + channel % 2 * 3 : channel % 7);
        record.setRxref(record.tuneStep() == 2);
        record.setTxref(record.tuneStep() == 2);
        record.setPower(channel % 4);
        record.setAm(channel % 5 == 0);
        const std::string tag =
            channel % 2 ? " z" + std::to_string(channel) : "R-" + std::to_string(channel);
        record.setAlphaTag(tag);
        SetChannelInUse(document, channel, true);
        SetChannelSkipped(document, channel, channel % 6 == 0);
        document.setChannelName(channel - 1, tag);
        document.setChannelComment(channel - 1, channel % 2 ? "say \"hi\", ok" : "");
    }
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
    EXPECT_TRUE(result.refused.empty()) << Notes(result.refused)[0];
    for (const std::string& warning : Notes(result.warnings)) {
        ADD_FAILURE() << warning;
    }
    for (int channel = 1; channel <= 80; ++channel) {
        const ConstMemoryChannel a = *ChannelAt(original, channel);
        if (!a.programmed()) {
            continue;
        }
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
        if (const auto slot = ChannelSlot(channel)) {
            EXPECT_EQ(imported.channelComment(*slot), original.channelComment(*slot)) << label;
            EXPECT_EQ(imported.channelName(*slot), original.channelName(*slot)) << label;
        }
    }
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
    EXPECT_EQ(imported.channelComment(6), original.channelComment(6));
}

TEST(ChannelImport, TheEditDialogsChecksRefuseRowsByTheirColumn) {
    struct Case {
        const char* row; // Location,Frequency,Duplex,Offset,TStep
        const char* refusal;
    };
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
        EXPECT_EQ(document, before) << c.row;
    }
}

TEST(ChannelImport, TheFirstFieldTheDialogMeetsDecidesARefusal) {
    struct Case {
        const char* row; // Location,Frequency,Comment
        const char* refusal;
    };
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
    const std::string csv = "Location,Frequency,Duplex,Offset\n"
                            "3,146.52,,\n"
                            "4,146.52,off,\n"
                            "5,145.0,split,440.0\n";
    RadioDocument document = NewDocument();
    const RadioDocument before = document;
    const ChannelImportResult all = Import(document, csv);
    EXPECT_EQ(Notes(all.refused),
              std::vector<std::string>{"row 3, Duplex: the radio has no transmit inhibit"});
    EXPECT_EQ(document, before);
    EXPECT_FALSE(all.changed);

    ChannelImportOptions skipBad;
    skipBad.skipBad = true;
    const ChannelImportResult skipped = Import(document, csv, skipBad);
    EXPECT_EQ(skipped.imported, 2);
    EXPECT_TRUE(skipped.changed);
    EXPECT_EQ(ChannelAt(document, 3)->rxFrequency(), 14652000);
    EXPECT_FALSE(ChannelAt(document, 4)->programmed());
    EXPECT_EQ(ChannelAt(document, 5)->shiftOrTx(), 44000000);
    // The dialog's offset warning reaches the result; the row is stored.
    ASSERT_EQ(skipped.warnings.size(), 1u);
    EXPECT_EQ(skipped.warnings[0].line, 4);
    EXPECT_NE(skipped.warnings[0].reason.find("Transmit offset greater than 99.95"),
              std::string::npos);
}

TEST(ChannelImport, ABlankCellKeepsWhatTheDialogShowsAsAMissingColumnDoes) {
    const std::string header = "Location,Frequency,Mode,Power,TStep\n";
    RadioDocument document = NewDocument();
    ASSERT_TRUE(Import(document, header + "5,146.52,AM,Low2,12.5\n").refused.empty());
    const RadioDocument programmed = document;
    const char* const rows[] = {"5,146.52,,Low2,12.5", "5,146.52,AM,,12.5", "5,146.52,AM,Low2,",
                                "5,146.52, , ,"};
    for (const char* row : rows) {
        const ChannelImportResult result = Import(document, header + row + "\n");
        EXPECT_EQ(Notes(result.refused), std::vector<std::string>{}) << row;
        EXPECT_EQ(Notes(result.warnings), std::vector<std::string>{}) << row;
        EXPECT_EQ(document, programmed) << row;
    }
}

TEST(ChannelImport, AFileInTheWindowsCodePageKeepsItsAccentsAsAUtf8FileDoes) {
    struct Case {
        const char* encoding;
        const char* comment; // "Café € 5"
    };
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
        EXPECT_EQ(document.channelComment(4), "Caf\xE9 \x80 5") << c.encoding;
    }
}

TEST(ChannelImport, AHandWrittenFileAsSuchFilesLookImports) {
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
    EXPECT_EQ(Notes(result.warnings),
              (std::vector<std::string>{"row 2, Name: 'Simplx' is cut to 'Simpl'",
                                        "row 5, Mode: NFM is stored as FM"}));
    EXPECT_EQ(document.channelName(0), "Simpl");
    EXPECT_EQ(document.channelComment(1), "Club, Tue 8pm");
    EXPECT_TRUE(IsChannelSkipped(document, 2));
    const ConstMemoryChannel uhf = *ChannelAt(std::as_const(document), 3);
    EXPECT_EQ(uhf.toneMode(), kToneEncodeDecode);
    EXPECT_EQ(CtcssToneTable[static_cast<std::size_t>(uhf.toneIndex())], 1318);
    const ConstMemoryChannel dcs = *ChannelAt(std::as_const(document), 4);
    EXPECT_EQ(dcs.toneMode(), kToneDcs);
    EXPECT_EQ(dcs.tuneStep(), 2);
    EXPECT_TRUE(dcs.rxref());
}

} // namespace
} // namespace zelmora::channels
