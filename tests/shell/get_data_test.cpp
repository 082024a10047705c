// "Get data from..." from the main window: the save-changes prompt, the new document, the port
// dialog when no port is open, the read from the radio stand-in, and what the document and the
// panel hold afterwards.

#include "model/channel_numbering.h"
#include "model/image_map.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "platform/fs_path.h"
#include "platform/message_box.h"
#include "platform/serial/serial_link.h"
#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "shell/radio_commands.h"
#include "tests/shell/radio_command_fixture.h"

namespace zelmora::shell::test {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using radio::test::DialogScript;

const QString kReadDialog = QStringLiteral("DlgReadFT3000");
const QString kPortDialog = QStringLiteral("DlgProcSetupPort");
const QString kNewTitle = QStringLiteral("Zelmora - NONAME.RDF");
constexpr int kOpenedSeed = 3;
constexpr int kChangedPowerOff = 7;

class GetDataTest : public RadioCommandTest {
protected:
    // The stand-in sending `radio` once Enter is typed, on the profile's port.
    void startRadio(const RadioDocument& radio, std::vector<std::string> options = {}) {
        const QString device = startSendingRadio(radio, std::move(options));
        ASSERT_FALSE(device.isEmpty());
        writeProfileText("[Zelmora]\nUseTemplate=0\nComDevice=" + device.toUtf8() + "\n");
    }

    // A document other than a new one, opened from the command line and then changed in the
    // panel, so that the save-changes prompt comes.
    void startWithChangedDocument() {
        const RadioDocument opened = RadioContents(kOpenedSeed);
        start({writeRadioFile(QStringLiteral("mine.rdf"), &opened)});
        app().windows.panel()->select(panel_id::kAutoPowerOff, kChangedPowerOff);
    }
};

TEST_F(GetDataTest, TheRadiosImageBecomesTheUntitledModifiedDocument) {
    const RadioDocument radio = RadioContents(41);
    ASSERT_NO_FATAL_FAILURE(startRadio(radio));
    start();
    ASSERT_TRUE(app().serialLink.isOpen());

    DialogScript script;
    script.then(kReadDialog, [&](platform::Dialog&) { standIn().type("\n"); });
    trigger(command::kGetData);

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(script.shown(), std::vector<QString>{kReadDialog});
    const RadioDocument& document = app().documents.currentDocument;
    EXPECT_EQ(ImageBytes(document), ImageBytes(radio));
    EXPECT_EQ(windowTitle(), kNewTitle + QStringLiteral("*"));
    EXPECT_TRUE(app().documents.state.Modified);
    EXPECT_TRUE(app().documents.state.Untitled);
    EXPECT_EQ(document.channelName(0), "HOME ");
    EXPECT_EQ(document.channelName(34), "RPT 2");
    for (int channel = kFirstMemory; channel <= kLastMemory; ++channel)
        EXPECT_EQ(document.channelName(channel - 1), GetAlphaTag(radio, channel)) << channel;

    // The panel shows the radio's settings.
    MainPanel& panel = *app().windows.panel();
    using namespace panel_id;
    const struct {
        int id;
        const char* text;
    } lists[] = {
        {kAutoPowerOff, "5 hours"},
        {kTransmitTimeout, "10 minutes"},
        {kScanMode, "Carrier drop"},
        {kSubDisplay, "Alpha"},
        {kDialPanelLock, "Lock all"},
        {kDuplex, "Full duplex"},
        {kAmFm, "AM"},
    };
    for (const auto& list : lists)
        EXPECT_EQ(panel.text(list.id), QString::fromLatin1(list.text)) << list.id;
    const struct {
        int id;
        bool checked;
    } boxes[] = {
        {kKeypadBeep, false},  {kAutoRepeaterShift, false}, {kDualWatch, true},
        {kPriorityScan, true}, {kSpectrumScope, true},      {kCrossBand, true},
        {kPttLock, false},
    };
    for (const auto& box : boxes)
        EXPECT_EQ(panel.isChecked(box.id), box.checked) << box.id;

    // Closing asks to save the read image (answered Cancel: the program stays).
    app().windows.mainWindow()->close();
    ProcessEvents();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              QStringLiteral("NONAME.RDF has been changed.\nSave file before closing?"));
    EXPECT_EQ(Messages()[0].caption, QStringLiteral("Zelmora"));
    EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(app().windows.mainWindow()->isVisible());
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(radio));
    EXPECT_EQ(standInExitCode(), 0) << standIn().standardError();
}

TEST_F(GetDataTest, CancelAtTheSavePromptKeepsTheDocument) {
    startWithChangedDocument();
    RadioDocument expected = RadioContents(kOpenedSeed);
    expected.image()[img::kAutoPowerOff] = kChangedPowerOff; // taken from the panel by the prompt
    const QString title = windowTitle();

    DialogScript script; // no dialog may come
    platform::testing::queueMessageAnswer(MessageAnswer::Cancel);
    trigger(command::kGetData);

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              QStringLiteral("mine.rdf has been changed.\nSave file before closing?"));
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(expected));
    // The prompt took the panel's change into the document.
    EXPECT_EQ(windowTitle(), title + QStringLiteral("*"));
    EXPECT_TRUE(app().documents.state.Modified);
    EXPECT_FALSE(app().documents.state.Untitled);
}

// The prompt let the command go on (Yes saved the change first, No dropped it); then no port
// is open and the port dialog is cancelled: the open document stays as the prompt left it.
struct PromptCase {
    const char* name;
    MessageAnswer answer;
    bool saved;
    friend void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }
};

class GetDataAfterPromptTest : public GetDataTest,
                               public ::testing::WithParamInterface<PromptCase> {};

TEST_P(GetDataAfterPromptTest, CancelledPortDialogLeavesTheOpenDocument) {
    writeProfileText("[Zelmora]\nUseTemplate=0\n");
    startWithChangedDocument();
    ASSERT_FALSE(app().serialLink.isOpen());
    const QString file = app().documents.state.CurrentPath;
    RadioDocument changed = RadioContents(kOpenedSeed);
    changed.image()[img::kAutoPowerOff] = kChangedPowerOff;

    DialogScript script;
    script.then(kPortDialog,
                [](platform::Dialog& d) { radio::test::Click(d, platform::kIdCancel); });
    platform::testing::queueMessageAnswer(GetParam().answer);
    trigger(command::kGetData);

    EXPECT_EQ(script.shown(), std::vector<QString>{kPortDialog});
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(changed));
    EXPECT_EQ(windowTitle(), GetParam().saved ? QStringLiteral("Zelmora - mine.rdf")
                                              : QStringLiteral("Zelmora - mine.rdf*"));
    EXPECT_EQ(app().documents.state.Modified, !GetParam().saved);
    EXPECT_FALSE(app().documents.state.Untitled);
    EXPECT_EQ(app().documents.state.CurrentPath, file);
    RadioDocument onDisk;
    CollectingMessageSink sink;
    ASSERT_TRUE(LoadRadioDataFile(sink, onDisk, platform::ToFsPath(file)));
    EXPECT_EQ(onDisk.image()[img::kAutoPowerOff],
              GetParam().saved ? kChangedPowerOff
                               : RadioContents(kOpenedSeed).image()[img::kAutoPowerOff]);
}

INSTANTIATE_TEST_SUITE_P(Answers, GetDataAfterPromptTest,
                         ::testing::Values(PromptCase{"Yes", MessageAnswer::Yes, true},
                                           PromptCase{"No", MessageAnswer::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A read that does not bring a good image: the open, changed document stays with its title,
// contents and modified state (the prompt was answered No, so the change is still unsaved).
struct UnfinishedRead {
    const char* name;
    std::vector<std::string> radioOptions;
    std::vector<QString> messages; // shown by the read, each answered Cancel
    friend void PrintTo(const UnfinishedRead& c, std::ostream* out) { *out << c.name; }
};

class GetDataUnfinishedTest : public GetDataTest,
                              public ::testing::WithParamInterface<UnfinishedRead> {};

TEST_P(GetDataUnfinishedTest, LeavesTheOpenDocumentAsItWas) {
    ASSERT_NO_FATAL_FAILURE(startRadio(RadioContents(42), GetParam().radioOptions));
    startWithChangedDocument();
    ASSERT_TRUE(app().serialLink.isOpen());
    RadioDocument changed = RadioContents(kOpenedSeed);
    changed.image()[img::kAutoPowerOff] = kChangedPowerOff;

    DialogScript script;
    const bool cancelled = GetParam().messages.empty();
    script.then(kReadDialog, [&](platform::Dialog& d) {
        if (cancelled)
            radio::test::Click(d, platform::kIdCancel);
        else
            standIn().type("\n");
    });
    platform::testing::queueMessageAnswer(MessageAnswer::No); // the save-changes prompt
    platform::testing::queueMessageAnswer(MessageAnswer::Cancel);
    trigger(command::kGetData);

    std::vector<QString> shown;
    for (const auto& message : Messages())
        shown.push_back(message.text);
    std::vector<QString> expected{QStringLiteral("mine.rdf has been changed.\nSave file before "
                                                 "closing?")};
    expected.insert(expected.end(), GetParam().messages.begin(), GetParam().messages.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(changed));
    EXPECT_TRUE(app().documents.currentDocument == changed) << "names and comments too";
    EXPECT_EQ(windowTitle(), QStringLiteral("Zelmora - mine.rdf*"));
    EXPECT_TRUE(app().documents.state.Modified);
    EXPECT_FALSE(app().documents.state.Untitled);
    EXPECT_EQ(app().windows.panel()->selection(panel_id::kAutoPowerOff), kChangedPowerOff);
}

INSTANTIATE_TEST_SUITE_P(Reads, GetDataUnfinishedTest,
                         ::testing::Values(UnfinishedRead{"Cancelled", {}, {}},
                                           UnfinishedRead{"BadChecksum",
                                                          {"--bad-checksum"},
                                                          {QStringLiteral("Checksum Error")}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmora::shell::test
