// The channel CSV: the tolerant reader, the column mapping's refusals and warnings, the
// exported text, and the diff that names every byte.

#include "model/channel_csv.h"
#include "model/channel_edit.h"
#include "model/channel_numbering.h"
#include "model/csv_table.h"
#include "model/document_diff.h"
#include "model/frequency_text.h"
#include "tests/model/test_documents.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace zelmora {
namespace {

// The export tests put this line before a row from ChannelCsvFields. Values are matched to columns
// by these names, so the order here must be that of the exported fields. Counting from 0, the
// tests use field 1 as Name, 3 as Duplex and 16 as Comment.
const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

TEST(CsvReader, AcceptsWhatSuchFilesHoldInPractice) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::vector<std::string>> fields;
        // The line on which each returned row starts, counted from 1 in the text. Skipped rows and
        // line breaks inside quotes count as well, so that a note can point at the right place in
        // the file.
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"plain LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"CRLF and no final line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a,b\n",
         {{"a", "b"}},
         {1}},
        {"blank rows keep their lines", "a\n\n,\r\n1\n", {{"a"}, {"1"}}, {1, 4}},
        {"quotes, doubled quotes, commas", "\"x, \"\"y\"\"\",z\n", {{"x, \"y\"", "z"}}, {1}},
        {"a line break inside quotes",
         "\"two\nlines\",b\nnext\n",
         {{"two\nlines", "b"}, {"next"}},
         {1, 3}},
        {"empty fields", ",x,\n", {{"", "x", ""}}, {1}},
        {"a quote inside a field is a character",
         "5/8\" whip,b\nnext,\"q\"\n",
         {{"5/8\" whip", "b"}, {"next", "q"}},
         {1, 2}},
        {"text after a closing quote, and a quote in it", "\"ab\"c\"d,e\n", {{"abc\"d", "e"}}, {1}},
        {"CR-only line ends",
         "a,b\r1,2\r\r\"x\ry\"\r3\r",
         {{"a", "b"}, {"1", "2"}, {"x\ry"}, {"3"}},
         {1, 2, 4, 6}},
    };
    for (const Case& c : cases) {
        const auto rows = ReadCsv(c.text);
        // A different number of rows ends the test here, before the loop indexes the expected
        // lists.
        ASSERT_EQ(rows.size(), c.fields.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].fields, c.fields[i]) << c.name;
            EXPECT_EQ(rows[i].line, c.lines[i]) << c.name;
        }
    }
}

// A comma, a quote or a leading space calls for quotes, and a quote inside is doubled. An empty
// field stays bare, and the line ends in CR LF.
TEST(CsvWriter, QuotesOnlyWhereAReaderNeedsIt) {
    EXPECT_EQ(CsvLine({"a", "b,c", "say \"hi\"", " CH 1", ""}),
              "a,\"b,c\",\"say \"\"hi\"\"\",\" CH 1\",\r\n");
    // Reading the line back must return the very same texts, including the leading space.
    const auto rows = ReadCsv(CsvLine({"b,c", "say \"hi\"", " CH 1"}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"b,c", "say \"hi\"", " CH 1"}));
}

// A field of the row's change in words: frequencies in MHz with five decimals, lists by their
// item, boxes on or off.
std::string Field(const ChannelRowPlan& row, const std::string& name) {
    const ChannelEdit& e = row.edit;
    // Frequencies are whole numbers with 100000 units to the MHz, so one unit is 10 Hz: 14694000
    // gives 146 and 94000, printed as "146.94000". Integer division and remainder keep
    // floating-point rounding out of the comparison.
    const auto mhz = [](const std::optional<std::int32_t>& units) -> std::string {
        if (!units) {
            return "(not given)";
        }
        char text[32];
        std::snprintf(text, sizeof text, "%d.%05d", *units / 100000, *units % 100000);
        return text;
    };
    // Three answers are possible, because a box the row does not mention is something else than
    // one it switches off.
    const auto onOff = [](const std::optional<bool>& on) -> std::string {
        return on ? (*on ? "on" : "off") : "(not given)";
    };
    // The edit holds an index into the field's list of choices, and this gives the text at that
    // index. A step is cut at its first space, which leaves the bare number; without a space the
    // whole text stays.
    const auto item = [](ChannelField field, const std::optional<int>& index) -> std::string {
        if (!index) {
            return "(not given)";
        }
        const std::string text = ChoiceTexts(field)[static_cast<std::size_t>(*index)];
        return field == ChannelField::Step ? text.substr(0, text.find(' ')) : text;
    };
    const auto text = [](const std::optional<std::string>& t) { return t.value_or("(not given)"); };
    // Indexed by the numeric value of the edit's offset, so the words must stay in the order of
    // those values.
    static constexpr std::array<const char*, 4> kOffsets{"none", "minus", "plus", "tx"};
    if (name == "offset") {
        return e.offset ? kOffsets[static_cast<std::size_t>(*e.offset)] : "(not given)";
    }
    if (name == "rx" || name == "tx" || name == "shift") {
        return mhz(name == "rx" ? e.rx : name == "tx" ? e.tx : e.shift);
    }
    if (name == "tone" || name == "dcs" || name == "step" || name == "power") {
        const ChannelField field = FindFieldByOption(name)->field;
        return item(field, name == "tone"   ? e.tone
                           : name == "dcs"  ? e.dcs
                           : name == "step" ? e.step
                                            : e.power);
    }
    if (name == "alpha" || name == "comment" || name == "page-code") {
        return text(name == "alpha" ? e.alpha : name == "comment" ? e.comment : e.pageCode);
    }
    // The pointers refer into the row's edit, which outlives this call. A name that is not in the
    // map makes at() throw, so a misspelt field name in a test fails loudly instead of reading as
    // "(not given)".
    const std::map<std::string, const std::optional<bool>*> checks{
        {"encode", &e.encode}, {"decode", &e.decode}, {"dcs-enable", &e.dcsEnable},
        {"am", &e.am},         {"skip", &e.skip},     {"mask", &e.mask}};
    return onOff(*checks.at(name));
}

// Plans a text that should give exactly one row. EXPECT is used because ASSERT works only in
// functions returning void. If there is no row, an empty plan is returned, and the caller's own
// checks then fail without reading past the end.
ChannelRowPlan OneRow(const std::string& text) {
    const ChannelCsvPlan plan = PlanChannelImport(text);
    EXPECT_FALSE(plan.error) << *plan.error;
    EXPECT_EQ(plan.rows.size(), 1u);
    return plan.rows.empty() ? ChannelRowPlan{} : plan.rows[0];
}

TEST(ChannelCsvImport, ReadsColumnsByNameInAnyOrderAndLeavesMissingOnesAlone) {
    // A byte-order mark, a header name in lower case and an unusual column order must not matter.
    // Duplex "-" makes the Offset a minus shift, and Tone "Tone" takes its value from rToneFreq
    // and turns encode on. The "100" is found as the list item "100.0".
    const ChannelRowPlan row = OneRow("\xEF\xBB\xBF"
                                      "frequency,Tone,Location,rToneFreq,Duplex,Offset\r\n"
                                      "146.94,Tone,5,100,-,0.6\r\n");
    EXPECT_FALSE(row.refusal);
    EXPECT_EQ(row.location, 5);
    EXPECT_EQ(Field(row, "rx"), "146.94000");
    EXPECT_EQ(Field(row, "offset"), "minus");
    EXPECT_EQ(Field(row, "shift"), "0.60000");
    EXPECT_EQ(Field(row, "tone"), "100.0");
    EXPECT_EQ(Field(row, "encode"), "on");
    // The file has no such columns. The fields must stay unset rather than become empty or zero,
    // so that applying the edit leaves the channel's own values alone.
    EXPECT_EQ(Field(row, "step"), "(not given)");
    EXPECT_EQ(Field(row, "alpha"), "(not given)");
    EXPECT_EQ(Field(row, "comment"), "(not given)");

    // A column named twice (a directory's "Frequency" and a later "FREQUENCY" of its own): the
    // first is the one read.
    const ChannelRowPlan twice = OneRow("Frequency,Name,FREQUENCY\n146.52,CALL,446.00\n");
    // Header names match in any case, so both columns are the same one to the reader. The later
    // 446.00 must not replace the first value.
    EXPECT_EQ(Field(twice, "rx"), "146.52000");
}

TEST(ChannelCsvImport, ReadsEveryWayOfWritingTheSameNumber) {
    // Leading and trailing zeros do not change a value: "005" is channel 5, "088.50" is the tone
    // 88.5, and "23" is the DCS code 023. With "split" the Offset column holds the transmit
    // frequency itself, and TSQL reads cToneFreq and turns decode on.
    const ChannelRowPlan row =
        OneRow("Location,Frequency,Duplex,Offset,Tone,cToneFreq,TStep,DtcsCode\n"
               "005,0146.5200000,split,147.12,TSQL,088.50,12.5,23\n");
    EXPECT_FALSE(row.refusal);
    EXPECT_EQ(row.location, 5);
    EXPECT_EQ(Field(row, "rx"), "146.52000");
    EXPECT_EQ(Field(row, "tx"), "147.12000");
    EXPECT_EQ(Field(row, "tone"), "88.5");
    EXPECT_EQ(Field(row, "decode"), "on");
    EXPECT_EQ(Field(row, "step"), "12.5");
    EXPECT_EQ(Field(row, "dcs"), "023");
    // Only the spelling differs from the stored values, so there is nothing to warn about.
    EXPECT_TRUE(row.warnings.empty());
}

// The separator and the decimal mark have to be worked out from the text. A comma can be either,
// so quoted "146,940000" must stay one field and then be read as 146.94. All four forms must give
// the same plan, without a warning.
TEST(ChannelCsvImport, ReadsTheSameRowAsEachSpreadsheetSavesIt) {
    struct Case {
        const char* how;
        const char* text;
    };
    const Case cases[] = {
        {"commas, decimal points",
         "Location,Frequency,Duplex,Offset,Tone,rToneFreq,TStep\n5,146.94,-,0.6,Tone,88.5,12.5\n"},
        {"commas, quoted decimal commas",
         "Location,Frequency,Duplex,Offset,Tone,rToneFreq,TStep\r\n"
         "\"5\",\"146,940000\",\"-\",\"0,6\",\"Tone\",\"88,5\",\"12,50\"\r\n"},
        {"semicolons, decimal commas", "Location;Frequency;Duplex;Offset;Tone;rToneFreq;TStep\r\n5;"
                                       "146,94;-;0,6;Tone;88,5;12,5\r\n"},
        {"tabs", "Location\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tTStep\n"
                 "5\t146.94\t-\t0.6\tTone\t88.5\t12.5\n"},
    };
    for (const Case& c : cases) {
        // Planned directly instead of through OneRow, so that a failure names the form that caused
        // it.
        const ChannelCsvPlan plan = PlanChannelImport(c.text);
        ASSERT_FALSE(plan.error) << c.how << ": " << *plan.error;
        ASSERT_EQ(plan.rows.size(), 1u) << c.how;
        const ChannelRowPlan& row = plan.rows[0];
        EXPECT_FALSE(row.refusal) << c.how << ": " << FormatCsvNote(*row.refusal);
        EXPECT_TRUE(row.warnings.empty()) << c.how;
        EXPECT_EQ(row.location, 5) << c.how;
        EXPECT_EQ(Field(row, "rx"), "146.94000") << c.how;
        EXPECT_EQ(Field(row, "shift"), "0.60000") << c.how;
        EXPECT_EQ(Field(row, "tone"), "88.5") << c.how;
        EXPECT_EQ(Field(row, "step"), "12.5") << c.how;
    }
}

// A "-" or "+" row without an Offset takes the shift the edit dialog shows: 600 kHz for an
// empty channel on 2 m, 5 MHz on 70 cm.
TEST(ChannelCsvImport, ARepeaterRowWithoutAnOffsetTakesItsBandsShift) {
    // Shifts are in units of 10 Hz: 60000 is 600 kHz and 500000 is 5 MHz. In the last case the row
    // states 1.6 MHz itself, which must win over the band's usual shift.
    const struct {
        const char* row;
        std::int32_t shift;
    } cases[] = {
        {"5,,146.94,-,,,,,,FM,5,", 60000},
        {"5,,442.1,+,,,,,,FM,25,", 500000},
        {"5,,442.1,+,1.6,,,,,FM,25,", 160000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const ChannelCsvPlan plan = PlanChannelImport(
            std::string("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                        "Mode,TStep,Skip\n") +
            c.row + "\n");
        ASSERT_EQ(plan.rows.size(), 1u);
        ASSERT_FALSE(plan.rows[0].refusal);
        // The result is read from the stored channel, not from the plan. TypeChannelEdit completes
        // the row's edit for this document and channel, and ApplyChannelEdit then writes it. Both
        // need the same channel number and band memory.
        RadioDocument document = testing::NewDocument();
        BandMemory bands;
        const TypedChannelEdit typed = TypeChannelEdit(document, 5, bands, plan.rows[0].edit);
        ASSERT_EQ(ApplyChannelEdit(document, 5, typed.edit, bands, false).result,
                  ChannelEditResult::Changed);
        EXPECT_EQ(ChannelAt(document, 5)->shiftOrTx(), c.shift);
    }
}

TEST(ChannelCsvImport, RefusesWhatTheRadioCannotHold) {
    struct Case {
        const char*
            row; // Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep,Skip
        const char* refusal;
    };
    // Most rows spoil one column, and the message must name it. A shift of 150 MHz would also put
    // the transmit frequency out of range, but its size is what gets reported. With 1.0 MHz and a
    // shift of -5 the transmit frequency would be -4 MHz. TSQL does not fall back on the 88.5 in
    // rToneFreq. The quoted "23,0" must not pass as code 23, although decimal commas are read in
    // other columns.
    const Case cases[] = {
        {"5,,,,,,,,,FM,5,", "row 2, Frequency: a receive frequency is needed"},
        {"5,,146.52,-,0.6x,,,,,FM,5,", "row 2, Offset: '0.6x' is not a shift in MHz"},
        {"5,,146.52,off,,,,,,FM,5,", "row 2, Duplex: the radio has no transmit inhibit"},
        {"5,,146.52,-,150,,,,,FM,5,",
         "row 2, Offset: 150 MHz is a larger shift than the radio holds"},
        {"5,,1.0,-,5,,,,,FM,5,",
         "row 2, Offset: the transmit frequency - 5 MHz is outside the radio's bands"},
        {"5,,146.52,,,,,,,FM,x,", "row 2, TStep: the radio has no x kHz step"},
        {"5,,1000.5,,,,,,,FM,5,",
         "row 2, Frequency: 1000.5 MHz is outside the radio's bands (110-180, 300-520 and "
         "800-999 MHz)"},
        {"5,,146.52,,,Cross,,,,FM,5,", "row 2, Tone: the radio has no cross tone modes"},
        {"5,,146.52,,,Tone,69.4,,,FM,5,",
         "row 2, rToneFreq: '69.4' Hz is not a tone of this radio"},
        {"5,,146.52,,,TSQL,88.5,,,FM,5,", "row 2, cToneFreq: a tone is needed"},
        {"5,,146.52,,,DTCS,,,024,FM,5,", "row 2, DtcsCode: '024' is not a DCS code of this radio"},
        {"5,,146.52,,,,,,,WFM,5,", "row 2, Mode: the radio has no mode 'WFM'"},
        {"5,,146.52,,,,,,,FM,5,P", "row 2, Skip: the radio has no priority skip (P)"},
        {"5,,146.52,,,DTCS,,,\"23,0\",FM,5,",
         "row 2, DtcsCode: '23,0' is not a DCS code of this radio"},
    };
    for (const Case& c : cases) {
        const ChannelCsvPlan plan = PlanChannelImport(
            std::string("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                        "Mode,TStep,Skip\n") +
            c.row + "\n");
        ASSERT_EQ(plan.rows.size(), 1u) << c.row;
        ASSERT_TRUE(plan.rows[0].refusal) << c.row;
        EXPECT_EQ(FormatCsvNote(*plan.rows[0].refusal), c.refusal) << c.row;
    }
}

TEST(ChannelCsvImport, ConvertsWhatTheRadioHoldsApproximatelyWithAWarning) {
    struct Case {
        const char* row; // Location,Name,Frequency,Tone,DtcsCode,DtcsPolarity,Mode,Power,Comment
        const char* field;
        const char* value;
        const char* warning;
    };
    // Where something is lost, the nearest thing the radio holds is stored and the note says so:
    // 146.5212 MHz lies 200 Hz above a 500 Hz step and becomes 146.5210, and a comment of 34
    // characters keeps 31. "low 2" and "Low3" are only other spellings of a power level, so they
    // pass silently.
    const Case cases[] = {
        {"5,REPEATER,146.52,,,,FM,High,", "alpha", "REPEA",
         "row 2, Name: 'REPEATER' is cut to 'REPEA'"},
        {"5,,146.52,,,,NFM,High,", "am", "off", "row 2, Mode: NFM is stored as FM"},
        {"5,,146.52,,,,FM,50W,", "power", "High", "row 2, Power: '50W' is stored as High"},
        {"5,,146.52,,,,FM,low 2,", "power", "Low 2", nullptr},
        {"5,,146.52,,,,FM,Low3,", "power", "Low 3", nullptr},
        {"5,,146.52,DTCS,023,NR,FM,High,", "dcs-enable", "on",
         "row 2, DtcsPolarity: 'NR' is taken as NN (the radio inverts DCS for all channels at "
         "once, in the paging options)"},
        {"5,,146.5212,,,,FM,High,", "rx", "146.52100",
         "row 2, Frequency: 146.5212 MHz is stored as 146.521000 (steps of 500 Hz)"},
        {"5,,146.52,,,,FM,High,0123456789012345678901234567890123", "comment",
         "0123456789012345678901234567890", "row 2, Comment: cut to its first 31 characters"},
    };
    for (const Case& c : cases) {
        const ChannelRowPlan row = OneRow(
            std::string("Location,Name,Frequency,Tone,DtcsCode,DtcsPolarity,Mode,Power,Comment\n") +
            c.row + "\n");
        EXPECT_FALSE(row.refusal) << c.row;
        EXPECT_EQ(Field(row, c.field), c.value) << c.row;
        // A warning text means exactly this one note, so a conversion may not set off a second. A
        // null pointer means no note at all.
        if (c.warning) {
            ASSERT_EQ(row.warnings.size(), 1u) << c.row;
            EXPECT_EQ(FormatCsvNote(row.warnings[0]), c.warning) << c.row;
        } else {
            EXPECT_TRUE(row.warnings.empty()) << c.row;
        }
    }
}

// Published lists name channels with punctuation and words far beyond five characters; only
// the five the radio keeps are spelled with its symbols, and the name is shown on the radio.
TEST(ChannelCsvImport, NamesAreCutToWhatTheRadioKeepsAndSpelledWithItsSymbols) {
    struct Case {
        const char* name;
        const char* alpha;
        std::vector<std::string> warnings;
    };
    // The cut comes first, so the brackets and the period of the marine name bring no second
    // warning. Length counts characters, not bytes: the two-byte é becomes one "e", and the fifth
    // place goes to the space after it. The name of six bytes before "Rpt-1" is only three
    // characters and is not cut; its dash becomes "-", and the letter without a counterpart
    // becomes a space.
    const Case cases[] = {
        {"Marine Channel 16 (calling. distress)", "Marin", {"Name cut to 5 characters"}},
        {"W1AW.", "W1AW ", {"Name characters the radio lacks replaced"}},
        {"Caf\xC3\xA9 Nord",
         "Cafe ",
         {"Name cut to 5 characters", "Name characters the radio lacks replaced"}},
        {"{A|B}", "(A/B)", {"Name characters the radio lacks replaced"}},
        {"\xC3\x86\xE2\x80\x94x", " -x", {"Name characters the radio lacks replaced"}},
        {"Rpt-1", "Rpt-1", {}},
        {"a\"b", "a b", {"Name characters the radio lacks replaced"}},
    };
    for (const Case& c : cases) {
        const ChannelRowPlan row =
            OneRow("Location,Name,Frequency\n5," + CsvField(c.name) + ",146.52\n");
        EXPECT_FALSE(row.refusal) << c.name;
        EXPECT_EQ(Field(row, "alpha"), c.alpha) << c.name;
        EXPECT_EQ(row.edit.alphaDisplay, true) << c.name;
        // Only the kinds are compared, in the order they arise: a cut is noted before a
        // replacement.
        std::vector<std::string> kinds;
        for (const CsvNote& note : row.warnings) {
            kinds.push_back(note.kind);
        }
        EXPECT_EQ(kinds, c.warnings) << c.name;
    }
    // An empty name leaves the display setting unset, so the channel keeps its own. In the next
    // check the bracketed option in the comment overrules what the name would have switched on.
    EXPECT_FALSE(OneRow("Location,Name,Frequency\n5,,146.52\n").edit.alphaDisplay);
    EXPECT_EQ(OneRow("Location,Name,Frequency,Comment\n5,ABC,146.52,[alpha-enable=off]\n")
                  .edit.alphaDisplay,
              false);
}

// Published lists give a shift on simplex rows and steps of 6.25 kHz; neither refuses the row.
TEST(ChannelCsvImport, ASimplexOffsetIsIgnoredAndAMissingStepIsTheOneTheFrequencyLiesOn) {
    // The same "0.6x" refuses a row whose Duplex is "-". With an empty Duplex the shift is not
    // used, so it is dropped with a warning and the row survives.
    const ChannelRowPlan simplex = OneRow("Location,Frequency,Duplex,Offset\n5,146.52,,0.6x\n");
    EXPECT_FALSE(simplex.refusal);
    EXPECT_EQ(Field(simplex, "offset"), "none");
    EXPECT_EQ(Field(simplex, "shift"), "(not given)");
    ASSERT_EQ(simplex.warnings.size(), 1u);
    EXPECT_EQ(simplex.warnings[0].kind, "Offset of a simplex row left out");
    // A shift it names is kept as the stored one, as our export writes it.
    const ChannelRowPlan stored = OneRow("Location,Frequency,Duplex,Offset\n5,146.52,,0.6\n");
    EXPECT_EQ(Field(stored, "shift"), "0.60000");
    EXPECT_TRUE(stored.warnings.empty());
    // A shift larger than the radio holds is likewise only a warning on a simplex row.
    EXPECT_TRUE(OneRow("Location,Frequency,Duplex,Offset\n5,146.52,,150\n").warnings.size() == 1);

    struct Case {
        const char* frequency;
        const char* step;
        const char* stored;
        const char* warning; // nullptr: the step is taken as it is
    };
    // The stored step is chosen by whether the frequency is a whole number of steps. 462.5625 MHz
    // is 37005 steps of 12.5 kHz but no whole number of 5 kHz steps, so it gets 12.5. 851.0000 MHz
    // would fit 5 kHz, but that band does not take it, so 10 is stored. 146.5225 and 151.0075 MHz
    // lie on none of the steps in this table and get 5. A step that the radio and the band both
    // take is kept without a warning.
    const Case cases[] = {
        {"462.5625", "6.25", "12.5", "the radio has no 6.25 kHz step; stored with 12.50 kHz"},
        {"462.5500", "6.25", "5", "the radio has no 6.25 kHz step; stored with 5.00 kHz"},
        {"851.0125", "6.25", "12.5", "the radio has no 6.25 kHz step; stored with 12.50 kHz"},
        {"851.0000", "6.25", "10", "the radio has no 6.25 kHz step; stored with 10.00 kHz"},
        {"146.5225", "6.25", "5", "the radio has no 6.25 kHz step; stored with 5.00 kHz"},
        {"151.0075", "7.5", "5", "the radio has no 7.5 kHz step; stored with 5.00 kHz"},
        {"146.5200", "100", "20", "the radio has no 100 kHz step; stored with 20.00 kHz"},
        {"851.0000", "5.00", "10",
         "the 800 MHz band takes no 5.00 kHz step; stored with 10.00 kHz"},
        {"866.0125", "15", "12.5", "the 800 MHz band takes no 15 kHz step; stored with 12.50 kHz"},
        {"146.5200", "15", "15", nullptr},
        {"851.0125", "12.50", "12.5", nullptr},
    };
    for (const Case& c : cases) {
        const ChannelRowPlan row =
            OneRow(std::string("Location,Frequency,TStep\n5,") + c.frequency + "," + c.step + "\n");
        EXPECT_FALSE(row.refusal) << c.frequency << " " << c.step;
        EXPECT_EQ(Field(row, "step"), c.stored) << c.frequency << " " << c.step;
        if (c.warning) {
            ASSERT_EQ(row.warnings.size(), 1u) << c.frequency << " " << c.step;
            // The reason alone is compared, without the row and column that FormatCsvNote puts in
            // front.
            EXPECT_EQ(row.warnings[0].reason, c.warning);
        } else {
            EXPECT_TRUE(row.warnings.empty()) << c.frequency << " " << c.step;
        }
    }
}

// Two things are needed: a location that can be a scan limit, and either the mark in the comment
// or the caller's flag. Locations 71 to 73 qualify here, but 5 stays a channel even with the mark.
// The mark is found in any case of letters and with options after it.
TEST(ChannelCsvImport, OnlyAMarkedRowOrOneTakenAsSuchIsAScanLimit) {
    const std::string text = "Location,Frequency,Skip,Comment\n"
                             "71,162.55,S,NOAA 1\n"
                             "72,162.40,,Scan limit PS-1H\n"
                             "73,146.00,,scan limit ps-2l [alpha-enable=off]\n"
                             "5,146.52,S,Scan limit PS-1L\n";
    const ChannelCsvPlan plan = PlanChannelImport(text);
    ASSERT_EQ(plan.rows.size(), 4u);
    EXPECT_FALSE(plan.rows[0].scanLimit);
    EXPECT_EQ(Field(plan.rows[0], "comment"), "NOAA 1");
    EXPECT_EQ(Field(plan.rows[0], "skip"), "on");
    EXPECT_TRUE(plan.rows[1].scanLimit);
    // The comment served only as the mark, so it is not passed on as a comment, and no warning is
    // due.
    EXPECT_EQ(Field(plan.rows[1], "comment"), "(not given)");
    EXPECT_TRUE(plan.rows[1].warnings.empty());
    EXPECT_TRUE(plan.rows[2].scanLimit);
    EXPECT_FALSE(plan.rows[3].scanLimit);

    // The flag makes the unmarked row 71 a scan limit. Skip and comment have no place there, so
    // both are taken out of the edit, and each loss is noted.
    const ChannelCsvPlan taken = PlanChannelImport(text, true);
    EXPECT_TRUE(taken.rows[0].scanLimit);
    EXPECT_EQ(Field(taken.rows[0], "comment"), "(not given)");
    EXPECT_EQ(Field(taken.rows[0], "skip"), "(not given)");
    std::vector<std::string> warnings;
    for (const CsvNote& note : taken.rows[0].warnings) {
        warnings.push_back(FormatCsvNote(note));
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "row 2, Skip: a scan limit has no skip on scan; S is left out",
                            "row 2, Comment: a scan limit has no comment; 'NOAA 1' is left out"}));
    // The flag does not change what location 5 is.
    EXPECT_FALSE(taken.rows[3].scanLimit);
}

TEST(ChannelCsvImport, RowsWithoutAHeaderAreInTheExportsColumns) {
    for (const std::string& text : {std::string("3\tRPT\t146.940000\t-\t0.600000\tTone\t100.0\n"),
                                    std::string("3,RPT,146.940000,-,0.600000,Tone,100.0\n")}) {
        const ChannelRowPlan row = OneRow(text);
        EXPECT_FALSE(row.refusal);
        EXPECT_EQ(row.line, 1);
        EXPECT_EQ(row.location, 3);
        EXPECT_EQ(Field(row, "rx"), "146.94000");
        EXPECT_EQ(Field(row, "offset"), "minus");
        EXPECT_EQ(Field(row, "tone"), "100.0");
        EXPECT_EQ(Field(row, "alpha"), "RPT");
    }
}

TEST(ChannelCsvNotes, WarningsOfAKindAreListedTogetherWithTheirRows) {
    std::vector<CsvNote> notes;
    for (int line = 2; line <= 14; ++line) {
        notes.push_back({line, "Name", "cut", "Name cut to 5 characters"});
        if (line % 5 == 0) {
            notes.push_back({line, "Mode", "NFM is stored as FM", "NFM stored as FM"});
        }
    }
    // Without a kind, the column and the reason together form the heading.
    notes.push_back({20, "Offset", "a warning without a kind", ""});
    EXPECT_EQ(GroupCsvNotes(notes),
              (std::vector<std::string>{
                  "Name cut to 5 characters: rows 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ... (13 rows)",
                  "NFM stored as FM: rows 5, 10", "Offset: a warning without a kind: row 20"}));
}

TEST(ChannelCsvImport, NamesWhatMakesTheWholeFileUnreadable) {
    EXPECT_EQ(*PlanChannelImport("").error, "the file holds no header line");
    EXPECT_EQ(*PlanChannelImport("Location,Name\n1,A\n").error,
              "the header has no Frequency column");
    // Both byte orders of UTF-16 are recognised by their mark and get advice on how to save the
    // file, rather than a complaint about missing columns.
    for (const std::string bom : {"\xFF\xFE", "\xFE\xFF"}) {
        EXPECT_EQ(*PlanChannelImport(bom + "L\0o\0c\0").error,
                  "the file is UTF-16 text; save it as CSV in UTF-8 or the Windows code page");
    }
    // Frequency is the only column a header must have; even Location may be missing.
    EXPECT_FALSE(PlanChannelImport("Frequency\n146.52\n").error);
}

TEST(ChannelCsvExport, WritesEachNumberInItsFormat) {
    RadioDocument document = testing::NewDocument();
    // The record is a view into the document: its setters work on a const object and write to the
    // document's own bytes, which is why the export below sees them.
    const MemoryChannel record = *ChannelAt(document, 12);
    record.setProgrammed(true);
    record.setRxFrequency(85101250);
    // With this direction the shift bytes hold the transmit frequency, so the row says "split" and
    // gives 806.012500 in the Offset column.
    record.setOffsetDirection(kOffsetSeparateTx);
    record.setShiftOrTx(80601250);
    record.setToneMode(kToneDcs);
    record.setToneIndex(12);
    record.setDcsIndex(1);
    record.setTuneStep(2);
    record.setPower(2);
    record.setAm(true);
    record.setAlphaTag("Az,");
    SetChannelSkipped(document, 12, true);
    // Comments are numbered from 0 and channels from 1, so 11 belongs to channel 12. The document
    // holds the é as the single byte E9, and the export writes it as the UTF-8 pair C3 A9.
    document.setChannelComment(11, "caf\xE9");
    EXPECT_EQ(CsvLine(ChannelCsvFields(document, 12, false)),
              "12,Az,851.012500,split,806.012500,DTCS,100.0,100.0,025,NN,025,Tone->Tone,AM,12.50,"
              "S,Low2,caf\xC3\xA9,,,,\r\n");
    // The extended form appends to the comment, in brackets, the settings that have no column of
    // their own.
    const std::string extended = ChannelCsvFields(document, 12, true)[16];
    EXPECT_EQ(extended, "caf\xC3\xA9 [paging=none page-code=000 alpha-enable=off priority=off "
                        "mask=on baud9600=off]");
    // On the way back the brackets are taken off the comment again, and their options become
    // fields of the edit.
    const ChannelRowPlan row = OneRow(kHeader + CsvLine(ChannelCsvFields(document, 12, true)));
    EXPECT_EQ(Field(row, "comment"), "caf\xC3\xA9");
    EXPECT_EQ(Field(row, "mask"), "on");
    EXPECT_EQ(Field(row, "page-code"), "000");
}

// A name or comment a spreadsheet would run as a formula is written with an apostrophe first and
// read back without it; numbers and a lone "-" of the Duplex column are written as they are.
TEST(ChannelCsvExport, TextThatLooksLikeAFormulaIsMarkedAndReadBack) {
    // Only a first character of =, +, - or @ brings the apostrophe; a "=" further in does not. The
    // last comment begins with an apostrophe of its own, which must survive reading because no
    // formula character follows it.
    const struct {
        const char* alpha;
        const char* comment;
        const char* writtenAlpha;
        const char* writtenComment;
    } cases[] = {
        {"=SUM", "=HYPERLINK(x)", "'=SUM", "'=HYPERLINK(x)"},
        {"+A", "+1 repeater", "'+A", "'+1 repeater"},
        {"-B", "-ve shift", "'-B", "'-ve shift"},
        {"@C", "@home", "'@C", "'@home"},
        {"A=B", "'quoted'", "A=B", "'quoted'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        RadioDocument document = testing::NewDocument();
        const MemoryChannel record = *ChannelAt(document, 3);
        record.setProgrammed(true);
        record.setOffsetDirection(kOffsetMinus);
        record.setAlphaTag(c.alpha);
        // Index 2 is the comment of channel 3, as comments count from 0.
        document.setChannelComment(2, c.comment);
        const auto fields = ChannelCsvFields(document, 3, false);
        EXPECT_EQ(fields[1], c.writtenAlpha);
        EXPECT_EQ(fields[3], "-") << "the Duplex column keeps its value";
        EXPECT_EQ(fields[16], c.writtenComment);
        const ChannelRowPlan row = OneRow(kHeader + CsvLine(fields));
        // Only as many characters as were set are compared, so whatever may follow the name in its
        // fixed-length field does not matter.
        EXPECT_EQ(Field(row, "alpha").substr(0, std::strlen(c.alpha)), c.alpha);
        EXPECT_EQ(Field(row, "comment"), c.comment);
    }
}

TEST(DocumentDiff, NamesFieldsInWordsWithTheFirstDocumentsValueFirst) {
    // The second document starts as a copy of the first, so the changes made below are the only
    // differences the result may list.
    const RadioDocument a = testing::NewDocument();
    RadioDocument b = a;
    ChannelAt(b, 1)->setRxFrequency(14700000);
    ChannelAt(b, 1)->setToneMode(kToneEncode);
    b.setChannelComment(0, "home repeater");
    b.data()[doc::kSummaries] ^= 0xFF; // derived from the image: not compared
    // Taken from the document itself, so the test does not depend on which frequency a new
    // document holds.
    const std::string rx = FormatFrequency(ChannelAt(a, 1)->rxFrequency());
    EXPECT_EQ(DiffDocuments(a, b),
              (std::vector<std::string>{"1-01 receive frequency: " + rx + " -> 147.000",
                                        "1-01 tone: none -> 88.5 E",
                                        "1-01 comment: \"\" -> \"home repeater\""}));
    EXPECT_TRUE(DiffDocuments(a, a).empty());
}

TEST(DocumentDiff, SaysWhatTheShiftBytesMeanWhereTheDocumentsReadThemDifferently) {
    const RadioDocument a = testing::NewDocument();
    RadioDocument b = a;
    // The same bytes hold a repeater shift or a transmit frequency, depending on the offset
    // direction. Here the two documents read them differently, so a bare pair of numbers would
    // mislead.
    ChannelAt(b, 1)->setOffsetDirection(kOffsetSeparateTx);
    ChannelAt(b, 1)->setShiftOrTx(44000000);
    const std::string shift = FormatFrequency(ChannelAt(a, 1)->shiftOrTx());
    EXPECT_EQ(DiffDocuments(a, b),
              (std::vector<std::string>{"1-01 repeater shift: " + shift +
                                            " -> 440.000 (transmit frequency)",
                                        "1-01 offset: simplex -> TX frequency"}));
    // The field is named as the first document reads it, and the other value carries its own
    // meaning in brackets. Swapping the documents therefore swaps the label.
    EXPECT_EQ(DiffDocuments(b, a)[0],
              "1-01 transmit frequency: 440.000 -> " + shift + " (repeater shift)");
}

TEST(DocumentDiff, EveryByteOfTheImageIsNamedOrReportedByOffset) {
    const RadioDocument a = testing::NewDocument();
    // Built once for the unchanged document and used for every comparison in the loops, eight for
    // each byte of the image.
    const DocumentDiffer differ(a);
    for (std::size_t offset = 0; offset < kImageSize; ++offset) {
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy for each bit, so that exactly one bit differs from the first document.
            RadioDocument b = a;
            b.image()[offset] ^= static_cast<std::uint8_t>(1u << bit);
            const auto lines = differ.diff(b);
            // No line would mean a change that goes unreported, and two would mean that fields
            // overlap or that one change is told twice.
            ASSERT_EQ(lines.size(), 1u) << "image byte " << offset << " bit " << bit;
        }
    }
    RadioDocument b = a;
    // This byte of the record has no named field, so it must be reported by its decimal offset in
    // the whole image, not in the record. The text is compared only up to the colon, which leaves
    // the values out.
    b.image()[*ChannelRecordOffset(5) + rec::kUninterpreted] ^= 0x10;
    const std::size_t at = *ChannelRecordOffset(5) + rec::kUninterpreted;
    const auto lines = DiffDocuments(a, b);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, lines[0].find(':')), "image byte " + std::to_string(at));
}

} // namespace
} // namespace zelmora
