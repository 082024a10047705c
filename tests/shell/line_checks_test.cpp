// What the main window does where the line may have gone wrong or is watched: Verify radio, the
// serial trace, an image that passed its checksum but looks damaged, and a write whose echo
// came back different.

#include "model/channel_numbering.h"
#include "model/clone_checksum.h"
#include "platform/message_box.h"
#include "radio/port_dialog.h"
#include "radio/radio_link.h"
#include "radio/transfer_trace.h"
#include "shell/commands.h"
#include "tests/shell/radio_command_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace zelmora::shell::test {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using radio::test::Click;
using radio::test::DialogScript;

const QString kReadDialog = QStringLiteral("DlgReadFT3000");
const QString kWriteDialog = QStringLiteral("DlgWriteFT3000");
const QString kWriteDone = QStringLiteral("DlgWriteFT3000Done");
const QString kPortDialog = QStringLiteral("DlgProcSetupPort");
const QString kMineTitle = QStringLiteral("Zelmora - mine.rdf");

class LineChecksTest : public RadioCommandTest {
protected:
    // Without the reset, a Verify case with nothing written could compare with the image an
    // earlier test in the same process sent, and give the other wording.
    void SetUp() override {
        RadioCommandTest::SetUp();
        // Kept for the whole run by the program; each test is a run of its own.
        radio::LastWrittenImage().reset();
    }

    // `more` goes in ahead of the ComDevice line, so each line in it must end with its own newline
    // or it would run into that key. UseTemplate=0 keeps template bytes out of a write, which lets
    // EchoTest expect the received image to equal the document.
    static QByteArray Profile(const QString& device, const QByteArray& more = {}) {
        return "[Zelmora]\nUseTemplate=0\n" + more + "ComDevice=" + device.toUtf8() + "\n";
    }
    // The profile must be written before this call, since it starts the program. The file name is
    // the one kMineTitle expects.
    void openDocument(const RadioDocument& document) {
        start({writeRadioFile(QStringLiteral("mine.rdf"), &document)});
    }
    // The read dialog's step: the stand-in starts sending.
    DialogScript::Step pressRadioKey() {
        return [this](platform::Dialog&) { standIn().type("\n"); };
    }
    // The port dialog's step: `device` typed in and OK.
    static DialogScript::Step choosePort(const QString& device) {
        // `device` is captured by value because the step runs later, inside trigger(), when the
        // reference passed here may be gone.
        return [device](platform::Dialog& d) {
            d.setText(radio::kIdPortList, device);
            Click(d, platform::kIdOk);
        };
    }
    // Both steps are queued before the command runs. The check inside the second one fixes the
    // order for EchoTest: a warning about the echo may come only once the write-completed dialog
    // has been shown. The script stays with the caller, who can add further steps or ask what was
    // shown.
    void sendData(DialogScript& script) {
        script.then(kWriteDialog, [](platform::Dialog& d) { Click(d, platform::kIdOk); });
        script.then(kWriteDone, [](platform::Dialog& d) {
            EXPECT_TRUE(Messages().empty()) << "shown before the write-completed dialog";
            Click(d, platform::kIdOk);
        });
        trigger(command::kSendData);
    }
    // Holds only for a document opened through openDocument(): the title must be that file's,
    // without the asterisk that marks a change.
    void expectDocumentUnchanged(const RadioDocument& document) {
        EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(document));
        EXPECT_FALSE(app().documents.state.Modified);
        EXPECT_EQ(windowTitle(), kMineTitle);
    }

    // The document with memory 1-05 on another receive frequency.
    static RadioDocument WithChannelChanged(RadioDocument document) {
        // The document is taken by value, so the caller's copy keeps its old frequency. 14700000
        // is reported as 147.000, so the stored number is in steps of 10 Hz.
        ChannelAt(document, 5)->setRxFrequency(14700000);
        return document;
    }
};

// --- Verify radio ---------------------------------------------------------------------------

// Verify compares with the last write of the run (which carries the template's bytes, so it
// differs from the document), or with the document when nothing was written yet.
struct VerifyCase {
    const char* name;
    // Chooses what Verify compares with: the image just written when true, the opened document
    // when false.
    bool afterWrite;
    bool channelChanged;
    const char* says;
    // Found by GoogleTest through the argument's namespace, so a failure prints the case's name
    // instead of the raw bytes of the struct.
    friend void PrintTo(const VerifyCase& c, std::ostream* out) { *out << c.name; }
};

class VerifyTest : public LineChecksTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(VerifyTest, ReportsAMatchOrNamesTheDifferenceAndLeavesTheDocument) {
    const VerifyCase& c = GetParam();
    RadioDocument document = RadioContents(71);
    // Set explicitly so that the old value in the expected text, 146.520, does not depend on what
    // seed 71 puts in this channel.
    ChannelAt(document, 5)->setRxFrequency(14652000);
    RadioDocument expected = document;
    DialogScript script;
    if (c.afterWrite) {
        const QString receiving = startReceivingRadio();
        RadioDocument templateDocument = RadioContents(72);
        const QString templateFile =
            writeRadioFile(QStringLiteral("template.rdf"), &templateDocument);
        writeProfileText("[Zelmora]\nUseTemplate=1\nTemplateFile=" + templateFile.toUtf8() +
                         "\nComDevice=" + receiving.toUtf8() + "\n");
        openDocument(document);
        sendData(script);
        ASSERT_EQ(standInExitCode(), 0) << standIn().standardError(); // the port is closed now
        const auto written = LoadRadioFile(receivedPath());
        ASSERT_TRUE(written.has_value());
        // If the written image equalled the document, the case could not tell which of the two
        // Verify used.
        ASSERT_NE(ImageBytes(*written), ImageBytes(document));
        expected = *written;
    }
    const QString sending =
        startSendingRadio(c.channelChanged ? WithChannelChanged(expected) : expected);
    // After a write the program is already running, so the new device is handed over in the port
    // dialog. Otherwise it has not started yet and takes the device from the profile.
    if (c.afterWrite) {
        script.then(kPortDialog, choosePort(sending));
    } else {
        writeProfileText(Profile(sending));
        openDocument(document);
    }
    script.then(kReadDialog, pressRadioKey());
    trigger(command::kVerifyRadio);

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, QString::fromUtf8(c.says));
    EXPECT_EQ(Messages()[0].caption, QStringLiteral("Verify radio"));
    EXPECT_EQ(Messages()[0].icon, c.channelChanged ? MessageIcon::Stop : MessageIcon::Information);
    expectDocumentUnchanged(document);
}

// In the changed cases the value left of the arrow comes from the image compared with and the
// right one from the radio.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyTest,
    ::testing::Values(
        VerifyCase{"MatchAfterAWrite", true, false, "The radio holds exactly what was written"},
        VerifyCase{"ChangedAfterAWrite", true, true,
                   "The radio does not hold what was written:\n\n"
                   "1-05 receive frequency: 146.520 -> 147.000\n"},
        VerifyCase{"MatchWithNothingWritten", false, false,
                   "The radio holds exactly what the document holds"},
        VerifyCase{"ChangedWithNothingWritten", false, true,
                   "The radio does not hold what the document holds (nothing was written to it "
                   "yet):\n\n1-05 receive frequency: 146.520 -> 147.000\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The serial trace -----------------------------------------------------------------------

struct TraceLine {
    // A parsed line never keeps the -1: a first word that is not a number reads as 0.
    long long micros = -1;
    QString kind; // "out", "in", or an event's first word
    QString rest;
};

// Splits each line into time, kind and the remaining words, so "120 in 4A 0F" gives 120, "in" and
// "4A 0F". Lines starting with # are skipped. A file that cannot be opened gives an empty list,
// which the caller's size check catches.
std::vector<TraceLine> ReadTrace(const QString& file) {
    std::vector<TraceLine> lines;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream text(&in);
    while (!text.atEnd()) {
        const QString line = text.readLine();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // Runs of spaces are collapsed first, or padding between columns would produce empty words
        // and shift the fields.
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        TraceLine parsed;
        parsed.micros = words.value(0).toLongLong();
        parsed.kind = words.value(1);
        parsed.rest = words.mid(2).join(QLatin1Char(' '));
        lines.push_back(parsed);
    }
    return lines;
}

// Joins the bytes of all lines of one kind in file order, so the result does not depend on how the
// transfer was split into lines. With "4A 0F" on one line and "10" on the next it returns the
// three bytes 4A 0F 10.
QByteArray BytesOf(const std::vector<TraceLine>& lines, const QString& kind) {
    QByteArray bytes;
    for (const TraceLine& line : lines)
        if (line.kind == kind)
            for (const QString& hex : line.rest.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                bytes.append(static_cast<char>(hex.toUInt(nullptr, 16)));
    return bytes;
}

class SerialTraceTest : public LineChecksTest {
protected:
    // Traces left by an earlier test would upset the counts of trace files.
    void SetUp() override {
        LineChecksTest::SetUp();
        QDir(radio::TraceFolder()).removeRecursively(); // the home is this test program's own
    }
    // A missing folder gives an empty list, so "no trace" needs no separate check for the folder.
    static QStringList Traces() {
        return QDir(radio::TraceFolder()).entryList(QDir::Files, QDir::Name);
    }
    // The port dialog's check box as it is shown, then set to `on`.
    static DialogScript::Step setTraceBox(bool& shown, bool on, const QString& device) {
        // `shown` is captured by reference and must outlive the trigger() call that runs the step.
        return [&shown, on, device](platform::Dialog& d) {
            shown = d.isChecked(radio::kIdSerialTrace);
            // A click toggles the box, so it is clicked only when its state differs from the
            // wanted one.
            if (shown != on)
                Click(d, radio::kIdSerialTrace);
            d.setText(radio::kIdPortList, device);
            Click(d, platform::kIdOk);
        };
    }
};

struct TraceProfileCase {
    const char* name;
    // Added at the end of the profile with its own newline. Empty means the key is absent, which
    // tests the default.
    QByteArray line;
    bool on;
    friend void PrintTo(const TraceProfileCase& c, std::ostream* out) { *out << c.name; }
};

class TraceProfileTest : public SerialTraceTest,
                         public ::testing::WithParamInterface<TraceProfileCase> {};

TEST_P(TraceProfileTest, ThePortDialogShowsTheProfilesChoice) {
    writeProfileText("[Zelmora]\nUseTemplate=0\n" + GetParam().line);
    start();
    // Starts as the opposite of the expected value, so the test fails if the dialog never comes.
    bool shown = !GetParam().on;
    DialogScript script;
    script.then(kPortDialog, [&](platform::Dialog& d) {
        shown = d.isChecked(radio::kIdSerialTrace);
        Click(d, platform::kIdCancel);
    });
    trigger(command::kComPortSetup);
    EXPECT_EQ(shown, GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Profiles, TraceProfileTest,
                         ::testing::Values(TraceProfileCase{"OffByDefault", "", false},
                                           TraceProfileCase{"On", "SerialTrace=1\n", true},
                                           TraceProfileCase{"Off", "SerialTrace=0\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads twice in one run, with the box off and then on, which shows that the choice takes effect
// without a restart and that only the second read leaves a file.
TEST_F(SerialTraceTest, TurnedOnInPortSetupTheNextReadLeavesEveryByteInOrder) {
    const QString first = startSendingRadio(RadioContents(81));
    writeProfileText(Profile(first));
    start();
    DialogScript script;
    script.then(kReadDialog, pressRadioKey());
    trigger(command::kGetData);
    ASSERT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(RadioContents(81)));
    EXPECT_TRUE(Traces().isEmpty()) << "a trace with the box off";

    const RadioDocument radio = RadioContents(82);
    const QString second = startSendingRadio(radio);
    // Starts true so that the check for false below also proves the dialog step ran.
    bool shown = true;
    script.then(kPortDialog, setTraceBox(shown, true, second));
    trigger(command::kComPortSetup);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(profileText().contains(QStringLiteral("SerialTrace=1")))
        << profileText().toStdString();

    // The first read left an unsaved document, so the second one raises the save prompt before it
    // reaches the radio.
    platform::testing::queueMessageAnswer(MessageAnswer::No); // the read image is not saved
    script.then(kReadDialog, pressRadioKey());
    trigger(command::kGetData);
    ASSERT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(radio));

    const QStringList traces = Traces();
    ASSERT_EQ(traces.size(), 1) << traces.join(' ').toStdString();
    EXPECT_TRUE(traces[0].endsWith(QStringLiteral("_read.txt"))) << traces[0].toStdString();
    const auto lines = ReadTrace(QDir(radio::TraceFolder()).filePath(traces[0]));
    // An open line, at least one line between and a close line. It also guards front() and back()
    // against an empty list.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().kind, QStringLiteral("open"));
    EXPECT_EQ(lines.front().rest, second + QStringLiteral(" 9600,N,8,2 (read)"));
    EXPECT_EQ(lines.back().kind + ' ' + lines.back().rest, QStringLiteral("close (done)"));
    // Neighbouring lines may carry the same microsecond, so equal times pass here. The check after
    // the loop requires that time advanced over the whole transfer.
    for (std::size_t i = 1; i < lines.size(); ++i)
        ASSERT_LE(lines[i - 1].micros, lines[i].micros) << "line " << i;
    EXPECT_LT(lines.front().micros, lines.back().micros);
    // The radio sends the image followed by one checksum byte, and the trace must hold both.
    QByteArray stream = ImageBytes(radio);
    stream.append(static_cast<char>(CloneChecksum(radio.image())));
    EXPECT_EQ(BytesOf(lines, QStringLiteral("in")), stream);
    EXPECT_TRUE(BytesOf(lines, QStringLiteral("out")).isEmpty()) << "a read sends nothing";
}

// A trace asked for that cannot be made (a file stands where its folder goes) is said after the
// transfer, which itself goes through.
TEST_F(SerialTraceTest, ATraceThatCannotBeMadeIsSaidAfterTheRead) {
    const RadioDocument radio = RadioContents(83);
    const QString device = startSendingRadio(radio);
    writeProfileText(Profile(device, "SerialTrace=1\n"));
    {
        // The parent folder may not exist yet, and the blocking file cannot be created without it.
        // The inner scope closes that file before the program starts.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(radio::TraceFolder()).path()));
        QFile blocker(radio::TraceFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    start();
    DialogScript script;
    script.then(kReadDialog, pressRadioKey());
    trigger(command::kGetData);
    ASSERT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(radio));
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              radio::TraceProblemText(
                  QStringLiteral("the folder %1 cannot be made").arg(radio::TraceFolder())));
    EXPECT_EQ(shown[0].icon, MessageIcon::Information);
    // The cleanup in SetUp removes a directory, not a plain file at that path, so the blocker
    // would stay and keep later tests from making traces.
    QFile::remove(radio::TraceFolder());
}

// --- A received image that looks damaged ----------------------------------------------------

// Passes its checksum, but its bank sizes do not add up to 70. Yes keeps it; No reads again
// (the second read is cancelled here), and the damaged image never becomes the document.
struct DamagedCase {
    const char* name;
    MessageAnswer answer;
    // Whether the damaged image becomes the document. It also decides how many read dialogs are
    // expected, one or two.
    bool kept;
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }
};

class DamagedImageTest : public LineChecksTest,
                         public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedImageTest, TheUserChoosesToKeepItOrReadAgain) {
    const DamagedCase& c = GetParam();
    RadioDocument damaged = RadioContents(91);
    damaged.image()[img::kBankSize] = 13; // with six banks of 10: 73
    const QString device = startSendingRadio(damaged);
    writeProfileText(Profile(device));
    start();

    DialogScript script;
    script.then(kReadDialog, pressRadioKey());
    if (!c.kept)
        script.then(kReadDialog, [](platform::Dialog& d) { Click(d, platform::kIdCancel); });
    platform::testing::queueMessageAnswer(c.answer);
    trigger(command::kGetData);

    // One message in both cases: cancelling the second read must not add another.
    ASSERT_EQ(Messages().size(), 1u);
    const platform::testing::ShownMessage asked = Messages()[0];
    EXPECT_TRUE(asked.text.contains(QStringLiteral("Bank sizes add up to 73, not 70.")))
        << asked.text.toStdString();
    EXPECT_TRUE(
        asked.text.endsWith(QStringLiteral("Keep this image? Choose No to read the radio again.")))
        << asked.text.toStdString();
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(script.shown().size(), c.kept ? 1u : 2u);
    if (c.kept) {
        EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(damaged));
        EXPECT_TRUE(app().documents.state.Modified);
    } else {
        // The program was started without a file, so a rejected image must leave the new document
        // it began with, still unmodified.
        EXPECT_TRUE(app().documents.currentDocument == NewDocumentBytes());
        EXPECT_FALSE(app().documents.state.Modified);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DamagedImageTest,
                         ::testing::Values(DamagedCase{"KeepIt", MessageAnswer::Yes, true},
                                           DamagedCase{"ReadAgain", MessageAnswer::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A write whose echo came back different -------------------------------------------------

struct EchoCase {
    const char* name;
    std::vector<std::string> fault;
    bool warned;
    friend void PrintTo(const EchoCase& c, std::ostream* out) { *out << c.name; }
};

class EchoTest : public LineChecksTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(EchoTest, TheWriteCompletesThenWarnsOfTheBytesThatDiffered) {
    const EchoCase& c = GetParam();
    const QString device = startReceivingRadio(c.fault);
    const RadioDocument document = RadioContents(95);
    writeProfileText(Profile(device));
    openDocument(document);

    DialogScript script;
    sendData(script);

    // The same two dialogs come with or without a fault, since a differing echo does not stop the
    // write.
    EXPECT_EQ(script.shown(), (std::vector<QString>{kWriteDialog, kWriteDone}));
    if (c.warned) {
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text,
                  QStringLiteral("The write completed, but 1 byte came back different from what "
                                 "was sent: the line may be noisy and the radio may not hold what "
                                 "was written. Use \"Verify radio\" to check it."));
        EXPECT_EQ(Messages()[0].caption, QStringLiteral("Zelmora"));
        EXPECT_EQ(Messages()[0].icon, MessageIcon::Stop);
    } else {
        EXPECT_TRUE(Messages().empty());
    }
    // The warning concerns the radio only, so the document stays unmodified even when it is shown.
    expectDocumentUnchanged(document);
    ASSERT_EQ(standInExitCode(), 0) << standIn().standardError();
    const auto radio = LoadRadioFile(receivedPath());
    ASSERT_TRUE(radio.has_value());
    EXPECT_EQ(ImageBytes(*radio), ImageBytes(document));
}

// One fault falls in the image and one on the checksum, so an echo comparison that stopped at the
// end of the image would fail the last case.
INSTANTIATE_TEST_SUITE_P(
    Echoes, EchoTest,
    ::testing::Values(EchoCase{"AsSent", {}, false},
                      EchoCase{"OneImageByte", {"--echo-corrupt", "100"}, true},
                      EchoCase{"TheChecksumByte", {"--echo-corrupt", "3924"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmora::shell::test
