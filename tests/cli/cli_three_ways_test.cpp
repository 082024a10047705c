// One change to a channel made three ways: zelmora-cli edit, zelmora-cli import of a CSV row,
// and a user typing into the edit dialog's form and pressing OK. All three must leave the same
// bytes, or refuse with the same message and leave the file alone.

#include "channels/edit_memory_form.h"
#include "channels/edit_memory_template.h"
#include "model/bank_table.h"
#include "model/channel_fields.h"
#include "model/channel_summary.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "model/run_state.h"
#include "tests/cli/cli_runner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

using namespace zelmora;
namespace id = zelmora::channels::edit_id;

// gtest's fatal assertions need a function that returns void, so a failed load is recorded with
// EXPECT and the document is returned all the same.
RadioDocument Load(const QString& path) {
    RadioDocument document;
    CollectingMessageSink sink;
    EXPECT_TRUE(LoadRadioDataFile(sink, document, path.toStdString()));
    return document;
}

// The options and the CSV row of a case must describe the same change, and the row's Location must
// equal channel, or the three ways would edit different memories. The order within options does
// not matter to TypeIntoForm, which goes by EditableFields.
struct Case {
    const char* name;
    int channel;
    std::vector<std::pair<const char*, const char*>> options; // zelmora-cli edit's, without --
    const char* csv;                                          // header and row
    const char* refusal; // the dialog's message; nullptr when the change is stored
};

// The options as a user gives them to the dialog: in the order they take effect, each text
// typed and left, each list item chosen, each box clicked when it is not as wanted.
void TypeIntoForm(channels::EditMemoryForm& form, const Case& c) {
    // The offset field is absent because its value decides which button to click; kOffsets covers
    // it. at() throws for a field without an entry, so a new text, choice or check option needs
    // one here before a case can use it.
    static const std::map<ChannelField, int> kControls{
        {ChannelField::Shift, id::kShift},       {ChannelField::Rx, id::kRxFrequency},
        {ChannelField::Tx, id::kTxFrequency},    {ChannelField::Tone, id::kTone},
        {ChannelField::Encode, id::kTxEncode},   {ChannelField::Decode, id::kRxDecode},
        {ChannelField::Dcs, id::kDcsCode},       {ChannelField::DcsEnable, id::kDcsEnable},
        {ChannelField::Paging, id::kPagingMode}, {ChannelField::PageCode, id::kPageCode},
        {ChannelField::Alpha, id::kAlphaTag},    {ChannelField::AlphaEnable, id::kAlphaEnable},
        {ChannelField::Step, id::kStep},         {ChannelField::Power, id::kPower},
        {ChannelField::Skip, id::kSkip},         {ChannelField::Mask, id::kMask},
        {ChannelField::Am, id::kAmMode},         {ChannelField::Priority, id::kPriority},
        {ChannelField::Baud9600, id::kBaud9600}, {ChannelField::Comment, id::kComment},
    };
    static const std::map<std::string, int> kOffsets{{"none", id::kSimplexButton},
                                                     {"minus", id::kMinusButton},
                                                     {"plus", id::kPlusButton},
                                                     {"tx", id::kSeparateTxButton}};
    // The outer loop runs over the fields so that EditableFields sets the order. Looping over the
    // options first would apply them in the order the case happens to list them.
    for (const ChannelFieldInfo* field : EditableFields()) {
        for (const auto& [option, value] : c.options) {
            if (field->option != option) {
                continue;
            }
            const std::string text = value;
            if (field->input == FieldInput::Radio) {
                ASSERT_TRUE(form.userClick(kOffsets.at(text)));
                continue;
            }
            const int control = kControls.at(field->field);
            switch (field->input) {
            case FieldInput::Text:
                // userType replaces the whole text. Leaving by Tab takes the focus off the field,
                // so the form can react to the finished text before the next field is filled.
                ASSERT_TRUE(form.userFocus(control)) << option;
                form.userType(control, QString::fromStdString(text));
                form.userTab(true);
                break;
            case FieldInput::Choice:
                // ParseChoice turns the text into the index of the list item. Its result is
                // dereferenced, so a case may only use texts that the field accepts.
                ASSERT_TRUE(form.userChoose(control, *ParseChoice(field->field, text))) << option;
                break;
            case FieldInput::Check:
                // A click toggles the box, so clicking one that already has the wanted state would
                // undo it. Any text other than "on" asks for an unchecked box.
                if (form.isChecked(control) != (text == "on")) {
                    ASSERT_TRUE(form.userClick(control)) << option;
                }
                break;
            default:
                break;
            }
        }
    }
}

class ThreeWays : public ::testing::Test {
protected:
    // An ASSERT that fails here makes gtest skip the test body, so the cases never run against a
    // base file that was not built.
    void SetUp() override {
        qputenv("ZELMORA_PROFILE", dir_.filePath("zelmora.ini").toUtf8());
        ASSERT_EQ(RunCli({"new", base_}).exitCode, 0);
        // A programmed repeater channel, so that a change keeps what it does not name.
        const CliRun programmed =
            RunCli({"edit", base_, "12", "--offset", "plus", "--shift", "5", "--rx", "442.5",
                    "--tone", "100.0", "--encode", "on", "--alpha", "RPT", "--comment", "keep me"});
        ASSERT_EQ(programmed.exitCode, 0) << programmed.err;
    }

    // dir_ must stay declared before base_: members are initialised in this order and base_ is
    // built from the directory's path.
    QTemporaryDir dir_;
    QString base_ = dir_.filePath("base.rdf");
};

TEST_F(ThreeWays, TheCliTheImportAndTheDialogMakeTheSameChange) {
    // Each case starts again from the base file, so repeated channels do not build on each other.
    // In a split row the Offset column holds the transmit frequency: offset tx with tx 440.0
    // becomes split,440.0. Options without a column of their own travel in brackets in Comment,
    // such as [page-code=12A].
    const Case cases[] = {
        {"minus with a shift",
         5,
         {{"offset", "minus"}, {"shift", "0.6"}, {"rx", "146.94"}},
         "Location,Frequency,Duplex,Offset\n5,146.94,-,0.6\n",
         nullptr},
        {"a separate transmit frequency, with the offset warning",
         7,
         {{"offset", "tx"}, {"rx", "145.0"}, {"tx", "440.0"}},
         "Location,Frequency,Duplex,Offset\n7,145.0,split,440.0\n",
         nullptr},
        {"a CTCSS tone encoded",
         9,
         {{"rx", "146.52"}, {"tone", "103.5"}, {"encode", "on"}},
         "Location,Frequency,Tone,rToneFreq\n9,146.52,Tone,103.5\n",
         nullptr},
        {"a tone encoded and decoded",
         9,
         {{"rx", "146.52"}, {"tone", "131.8"}, {"encode", "on"}, {"decode", "on"}},
         "Location,Frequency,Tone,cToneFreq\n9,146.52,TSQL,131.8\n",
         nullptr},
        {"DCS over a tone the channel had",
         12,
         {{"rx", "442.5"}, {"dcs", "074"}, {"dcs-enable", "on"}},
         "Location,Frequency,Tone,DtcsCode\n12,442.5,DTCS,074\n",
         nullptr},
        {"step, power, AM and skip; the rest of the channel kept",
         12,
         {{"rx", "442.5"}, {"step", "12.5"}, {"power", "low2"}, {"skip", "on"}, {"am", "on"}},
         "Location,Frequency,Mode,TStep,Skip,Power\n12,442.5,AM,12.5,S,Low2\n",
         nullptr},
        {"name and comment",
         20,
         // An imported name turns its alpha display on, as checking Enable does.
         {{"rx", "851.0125"},
          {"step", "12.5"},
          {"alpha", "W1AW"},
          {"alpha-enable", "on"},
          {"comment", "club, net"}},
         "Location,Name,Frequency,TStep,Comment\n20,W1AW,851.0125,12.5,\"club, net\"\n",
         nullptr},
        {"the fields without a CSV column",
         30,
         {{"rx", "147.0"},
          {"paging", "page"},
          {"page-code", "123"},
          {"alpha-enable", "on"},
          {"mask", "on"},
          {"priority", "on"},
          {"baud9600", "on"}},
         "Location,Frequency,Comment\n30,147.0,[paging=page page-code=123 alpha-enable=on "
         "priority=on mask=on baud9600=on]\n",
         nullptr},
        {"a scan limit",
         71,
         {{"rx", "144.0"}, {"mask", "on"}},
         "Location,Frequency,Comment\n71,144.0,Scan limit PS-1L [mask=on]\n",
         nullptr},
        {"an 800 MHz channel with a 15 kHz step shown",
         5,
         {{"rx", "851.0125"}, {"step", "15"}},
         "Location,Frequency,TStep\n5,851.0125,15\n",
         "Tune step for 800 MHz cannot be 5 or 15"},
        {"a transmit frequency outside the bands",
         5,
         {{"offset", "tx"}, {"rx", "146.52"}, {"tx", "200.0"}},
         "Location,Frequency,Duplex,Offset\n5,146.52,split,200.0\n",
         "A valid transmit frequency is required"},
        {"a receive frequency outside the bands",
         12,
         {{"rx", "200.0"}},
         "Location,Frequency\n12,200.0\n",
         "A valid receive frequency is required"},
        {"a page code of two digits and a letter",
         12,
         {{"rx", "442.5"}, {"page-code", "12A"}},
         "Location,Frequency,Comment\n12,442.5,[page-code=12A]\n",
         "DTMF Code must be three digits"},
    };
    // Where the import says more than the dialog (it names the bands) or takes what the dialog
    // refuses in a form the radio holds (a step the 800 MHz band allows, with a warning).
    const std::map<std::string, std::string> importRefusals{
        {"A valid transmit frequency is required",
         "the transmit frequency 200.000 MHz is outside the radio's bands (110-180, 300-520 and "
         "800-999 MHz)"},
        {"A valid receive frequency is required",
         "200.000 MHz is outside the radio's bands (110-180, 300-520 and 800-999 MHz)"},
    };
    // These bytes serve two checks: a refusal must leave the base file equal to them, and a stored
    // change must produce a file that differs.
    const std::string before = ReadAll(base_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // zelmora-cli edit
        const QString byCli = dir_.filePath("cli.rdf");
        // The output names are the same for every case, so later cases can meet files left by
        // earlier ones; hence --force.
        QStringList args{"edit", base_, QString::number(c.channel), "--output", byCli, "--force"};
        for (const auto& [option, value] : c.options) {
            args << QStringLiteral("--%1").arg(option) << value;
        }
        const CliRun edit = RunCli(args);

        // zelmora-cli import
        const QString csv = dir_.filePath("in.csv");
        WriteAll(csv, c.csv);
        const QString byImport = dir_.filePath("import.rdf");
        const CliRun import = RunCli({"import", base_, csv, "--output", byImport, "--force"});

        // the edit dialog
        RadioDocument work = Load(base_);
        RunState runState;
        CollectingMessageSink messages;
        // work and messages are declared before form, so they outlive it. Both are new for each
        // case, which keeps earlier edits and messages out of the checks below.
        channels::EditMemoryForm form(work, c.channel, runState.bandMemory, {});
        form.setMessages(&messages);
        ASSERT_TRUE(form.open());
        TypeIntoForm(form, c);
        form.userClick(forms::kIdOk);

        if (c.refusal) {
            EXPECT_EQ(edit.exitCode, 1);
            EXPECT_EQ(edit.err, std::string(c.refusal) + "\n");
            const auto importRefusal = importRefusals.find(c.refusal);
            // This is the one refusal the import does not share: it takes the row with exit code 0
            // and replaces the step. The warning says row 2 because the header line counts as row
            // 1.
            if (std::string(c.refusal).starts_with("Tune step")) {
                EXPECT_EQ(import.exitCode, 0) << import.err;
                EXPECT_NE(
                    import.err.find("Tune step 5 or 15 kHz in the 800 MHz band replaced: row 2\n"),
                    std::string::npos)
                    << import.err;
            } else {
                EXPECT_EQ(import.exitCode, 1);
                // A message without an entry in importRefusals is expected word for word, as with
                // "DTMF Code must be three digits".
                const std::string shown = importRefusal == importRefusals.end()
                                              ? std::string(c.refusal)
                                              : importRefusal->second;
                EXPECT_NE(import.err.find(": " + shown + "\n"), std::string::npos) << import.err;
            }
            EXPECT_TRUE(form.isOpen());
            // back() on an empty list is undefined, so this check has to stop the test first. Only
            // the last message is compared, which leaves room for others shown while the fields
            // were filled.
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.shown().back().message.text, c.refusal);
            // The typed values may still sit in the controls, but none of them may have reached
            // the document.
            EXPECT_EQ(work, Load(base_));
            EXPECT_EQ(ReadAll(base_), before);
            continue;
        }
        ASSERT_EQ(edit.exitCode, 0) << edit.err;
        ASSERT_EQ(import.exitCode, 0) << import.err;
        ASSERT_FALSE(form.isOpen());
        EXPECT_EQ(form.result(), channels::kEditChanged);
        // What the dialog's callers and a save add: the bank cursors checked, the summaries.
        CheckBankCursors(work);
        BuildChannelSummaries(work);
        const std::string cliBytes = ReadAll(byCli);
        // Without this check the comparison below would also pass if both commands wrote the base
        // file unchanged.
        EXPECT_NE(cliBytes, before);
        EXPECT_EQ(ReadAll(byImport), cliBytes);
        // The dialog writes no file here, so its document is compared with the one loaded from the
        // edit command's output.
        EXPECT_TRUE(work == Load(byCli));
    }
}

} // namespace
