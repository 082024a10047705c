// "Send data to..." from the main window: the document goes to the radio stand-in in its
// receiving mode, with or without the template's radio-specific bytes, the write-completed
// dialog follows, and the document itself stays as it was.

#include "model/image_map.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "platform/fs_path.h"
#include "platform/serial/serial_link.h"
#include "radio/port_dialog.h"
#include "radio/write_dialog.h"
#include "shell/commands.h"
#include "shell/main_panel.h"
#include "shell/radio_commands.h"
#include "tests/shell/radio_command_fixture.h"

#include <QDir>

namespace zelmora::shell::test {
namespace {

using radio::test::Click;
using radio::test::DialogScript;

const QString kWriteDialog = QStringLiteral("DlgWriteFT3000");
const QString kWriteDone = QStringLiteral("DlgWriteFT3000Done");
const QString kPortDialog = QStringLiteral("DlgProcSetupPort");

// The template's radio-specific bytes: image offsets 0, 1, 776 and 777.
constexpr std::size_t kTemplateOffsets[] = {0, 1, 776, 777};

class SendDataTest : public RadioCommandTest {
protected:
    // Starts the program on `profile` with `document` opened from the command line.
    void openDocument(const RadioDocument& document, const QByteArray& profile) {
        writeProfileText(profile);
        start({writeRadioFile(QStringLiteral("mine.rdf"), &document)});
    }

    // Send data, answered with OK in the write dialog and OK in the write-completed dialog,
    // after the steps already in `script`.
    void send(DialogScript& script) {
        script.then(kWriteDialog, [](platform::Dialog& d) { Click(d, platform::kIdOk); });
        script.then(kWriteDone, [](platform::Dialog& d) { Click(d, platform::kIdOk); });
        trigger(command::kSendData);
    }

    // What the stand-in saved, once it has ended well.
    void expectRadioReceived(const QByteArray& image) {
        ASSERT_EQ(standInExitCode(), 0) << standIn().standardError();
        RadioDocument received;
        CollectingMessageSink sink;
        ASSERT_TRUE(LoadRadioDataFile(sink, received, platform::ToFsPath(receivedPath())));
        EXPECT_EQ(ImageBytes(received), image);
    }

    // The document is the opened file, unchanged and unmodified.
    void expectDocumentUnchanged(const RadioDocument& document) {
        EXPECT_TRUE(app().documents.currentDocument == document);
        EXPECT_FALSE(app().documents.state.Modified);
        EXPECT_EQ(windowTitle(), QStringLiteral("Zelmora - mine.rdf"));
    }
};

TEST_F(SendDataTest, TheRadioGetsTheDocumentsImage) {
    const QString device = startReceivingRadio();
    ASSERT_FALSE(device.isEmpty());
    const RadioDocument document = RadioContents(51);

    openDocument(document, "[Zelmora]\nUseTemplate=0\nComDevice=" + device.toUtf8() + "\n");
    DialogScript script;
    send(script);

    EXPECT_EQ(script.shown(), (std::vector<QString>{kWriteDialog, kWriteDone}));
    EXPECT_TRUE(Messages().empty());
    expectDocumentUnchanged(document);
    expectRadioReceived(ImageBytes(document));
}

TEST_F(SendDataTest, WithTheTemplateTheRadioGetsTheTemplatesFourBytes) {
    const QString device = startReceivingRadio();
    ASSERT_FALSE(device.isEmpty());
    const RadioDocument document = RadioContents(52);
    RadioDocument templateDocument = RadioContents(53);
    QByteArray expected = ImageBytes(document);
    std::uint8_t value = 0xA1;
    for (const std::size_t offset : kTemplateOffsets) {
        templateDocument.image()[offset] = value; // differs from the document's own
        ASSERT_NE(document.image()[offset], value);
        expected[static_cast<qsizetype>(offset)] = static_cast<char>(value);
        value = static_cast<std::uint8_t>(value + 0x11);
    }
    const QString templateFile = writeRadioFile(QStringLiteral("template.rdf"), &templateDocument);

    openDocument(document, "[Zelmora]\nUseTemplate=1\nTemplateFile=" + templateFile.toUtf8() +
                               "\nComDevice=" + device.toUtf8() + "\n");
    DialogScript script;
    send(script);

    EXPECT_EQ(script.shown(), (std::vector<QString>{kWriteDialog, kWriteDone}));
    EXPECT_TRUE(Messages().empty());
    expectDocumentUnchanged(document);
    // The stand-in ends well only with the checksum of the image as sent.
    expectRadioReceived(expected);
}

// The first write after a read: the template is on and none is chosen, so the read's backup
// serves, and the write dialog names it.
TEST_F(SendDataTest, WithoutATemplateFileTheNewestReadBackupServes) {
    const QString device = startReceivingRadio();
    ASSERT_FALSE(device.isEmpty());
    const RadioDocument document = RadioContents(52);
    RadioDocument backup = RadioContents(53);
    QByteArray expected = ImageBytes(document);
    std::uint8_t value = 0xA1;
    for (const std::size_t offset : kTemplateOffsets) {
        backup.image()[offset] = value;
        expected[static_cast<qsizetype>(offset)] = static_cast<char>(value);
        value = static_cast<std::uint8_t>(value + 0x11);
    }
    const QString backups = path(QStringLiteral("backups"));
    ASSERT_TRUE(QDir().mkpath(backups));
    writeRadioFile(QStringLiteral("backups/2026-12-31_140212_read.rdf"), &backup);

    openDocument(document, "[Zelmora]\nUseTemplate=1\nBackupDir=" + backups.toUtf8() +
                               "\nComDevice=" + device.toUtf8() + "\n");
    DialogScript script;
    script.then(kWriteDialog, [](platform::Dialog& d) {
        EXPECT_EQ(d.text(radio::kIdTemplateName),
                  QStringLiteral("read from the radio on 2026-12-31 14:02"));
        Click(d, platform::kIdOk);
    });
    script.then(kWriteDone, [](platform::Dialog& d) { Click(d, platform::kIdOk); });
    trigger(command::kSendData);

    EXPECT_EQ(script.shown(), (std::vector<QString>{kWriteDialog, kWriteDone}));
    EXPECT_TRUE(Messages().empty());
    expectDocumentUnchanged(document);
    expectRadioReceived(expected);
}

TEST_F(SendDataTest, WithoutAnOpenPortThePortChosenInTheDialogIsUsedAndKept) {
    const QString device = startReceivingRadio();
    ASSERT_FALSE(device.isEmpty());
    const RadioDocument document = RadioContents(54);

    openDocument(document, "[Zelmora]\nUseTemplate=0\n");
    DialogScript script;
    script.then(kPortDialog, [&](platform::Dialog& d) {
        d.setText(radio::kIdPortList, device); // typed, as a device the list does not offer
        Click(d, platform::kIdOk);
    });
    send(script);

    EXPECT_EQ(script.shown(), (std::vector<QString>{kPortDialog, kWriteDialog, kWriteDone}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(app().serialLink.isOpen());
    EXPECT_TRUE(profileText().contains(QStringLiteral("ComDevice=") + device))
        << profileText().toStdString();
    expectDocumentUnchanged(document);
    expectRadioReceived(ImageBytes(document));
}

// A setting changed in the panel and not yet taken into the document is what the radio gets.
TEST_F(SendDataTest, ThePanelsSettingsGoToTheRadio) {
    const QString device = startReceivingRadio();
    ASSERT_FALSE(device.isEmpty());
    const RadioDocument document = RadioContents(55);
    RadioDocument changed = document;
    changed.image()[img::kAutoPowerOff] = 2;

    openDocument(document, "[Zelmora]\nUseTemplate=0\nComDevice=" + device.toUtf8() + "\n");
    app().windows.panel()->select(panel_id::kAutoPowerOff, 2);
    DialogScript script;
    send(script);

    EXPECT_EQ(script.shown(), (std::vector<QString>{kWriteDialog, kWriteDone}));
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(changed));
    EXPECT_TRUE(app().documents.state.Modified);
    expectRadioReceived(ImageBytes(changed));
}

} // namespace
} // namespace zelmora::shell::test
