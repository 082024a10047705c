#include "tests/shell/radio_command_fixture.h"

#include "model/channel_numbering.h"
#include "model/image_map.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "platform/fs_path.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/radio_commands.h"

#include <QAction>
#include <chrono>

namespace zelmora::shell::test {

void RadioCommandTest::TearDown() {
    EXPECT_FALSE(watchdog.fired()) << "a dialog was still open after the bound";
    ShellTest::TearDown();
    standIns_.clear();
}

QString RadioCommandTest::startStandIn(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = arguments;
    words.insert(words.end(), {"--timeout", "30"});
    standIns_.push_back(std::make_unique<test_support::RadioProcess>(words));
    return QString::fromStdString(standIn().devicePath());
}

QString RadioCommandTest::startSendingRadio(const RadioDocument& radio,
                                            std::vector<std::string> options) {
    const QString radioFile =
        writeRadioFile(QStringLiteral("radio/radio-%1.rdf").arg(standIns_.size() + 1), &radio);
    std::vector<std::string> arguments{"send", radioFile.toStdString(), "--fast", "--wait-enter"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const QString device = startStandIn(arguments);
    EXPECT_FALSE(device.isEmpty()) << standIn().standardError();
    return device;
}

QString RadioCommandTest::startReceivingRadio(std::vector<std::string> options) {
    std::vector<std::string> arguments{"receive", receivedPath().toStdString(), "--fast", "--delay",
                                       "0"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const QString device = startStandIn(arguments);
    EXPECT_FALSE(device.isEmpty()) << standIn().standardError();
    return device;
}

std::optional<RadioDocument> RadioCommandTest::LoadRadioFile(const QString& file) {
    RadioDocument document;
    // Load messages are dropped with this local sink; a caller learns only whether the file
    // loaded.
    CollectingMessageSink sink;
    if (!LoadRadioDataFile(sink, document, platform::ToFsPath(file)))
        return std::nullopt;
    return document;
}

int RadioCommandTest::standInExitCode() {
    CloseSerialPortAtEnd(app().serialLink);
    return standIn().waitForExit(std::chrono::seconds(20)).value_or(-1);
}

void RadioCommandTest::trigger(int command) {
    QAction* action = app().windows.mainWindow()->commandAction(command);
    // A failed assertion leaves only this function, and the calling test runs on.
    ASSERT_NE(action, nullptr) << "no menu item for command " << command;
    action->trigger();
}

QString RadioCommandTest::windowTitle() {
    return app().windows.mainWindow()->windowTitle();
}

RadioDocument RadioCommandTest::RadioContents(int seed) {
    RadioDocument document = test_support::RadioLikePatternDocument(seed);
    CloneImage image = document.image();
    image[img::kAutoPowerOff] = 5;
    image[img::kTxTimeout] = 10;
    // Keypad beep and repeater shift off, dual watch, priority scan and spectrum scope on; the
    // bits of other dialogs keep the pattern.
    image[img::kSettings750] = static_cast<std::uint8_t>((image[img::kSettings750] & 0xE0) | 0x1C);
    // Full duplex, sub-display "Alpha".
    image[img::kSettings751] =
        static_cast<std::uint8_t>((image[img::kSettings751] & 0x23) | (1 << 6) | (4 << 2));
    // Carrier drop, lock all, AM, cross band; PTT lock off.
    image[img::kSettings753] =
        static_cast<std::uint8_t>((image[img::kSettings753] & 0x80) | 0x40 | 0x18 | (2 << 1) | 1);
    SetAlphaTag(document, 1, "HOME ");
    SetAlphaTag(document, 35, "RPT 2");
    SetAlphaTag(document, 70, "LAST");
    return document;
}

QByteArray ImageBytes(const RadioDocument& document) {
    return radio::test::Bytes(document.image());
}

} // namespace zelmora::shell::test
