// A read and a write through the dialogs against the radio stand-in, a separate program on a
// pseudo-terminal, as a user without a radio would try the program.
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "platform/fs_path.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/serial/serial_link.h"
#include "radio/port_setup.h"
#include "radio/radio_link.h"
#include "radio/template_file.h"
#include "radio_test_support.h"
#include "tests/support/radio_process.h"

#include <gtest/gtest.h>

namespace zelmora::radio {
namespace {

using namespace zelmora::radio::test;
using platform::Dialog;

// The stand-in, started with its mode and options; the device it prints is opened as the port.
class StandIn {
public:
    explicit StandIn(const std::vector<std::string>& arguments)
        : process_(arguments), device_(QString::fromStdString(process_.devicePath())) {}
    bool openPort() {
        if (device_.isEmpty()) {
            return false;
        }
        return OpenPortShowingErrors(nullptr, serialLink, {0, device_},
                                     platform::kCloneLineSettings) == 1;
    }
    void pressEnter() { process_.type("\n"); }
    // Closes the port so that the stand-in sees the end, then its exit code (-1: none in time).
    int exitCode() {
        serialLink.close();
        return process_.waitForExit().value_or(-1);
    }
    std::string errors() { return process_.standardError(); }
    platform::SerialLink& link() { return serialLink; }

private:
    test_support::RadioProcess process_;
    QString device_;
    platform::SerialLink serialLink; // closed before the stand-in goes
};

class StandInTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::clearShownMessages(); }
    void TearDown() override { EXPECT_FALSE(watchdog.fired()); }
    QString file(const char* name) const { return profileFile.dir() + QLatin1Char('/') + name; }

    Watchdog watchdog;
    TemporaryProfile profileFile;
};

TEST_F(StandInTest, ReadsTheImageTheRadioSends) {
    const RadioDocument radio = RadioLikePatternDocument(21);
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(sink, radio, platform::ToFsPath(file("radio.rdf"))));
    StandIn standIn({"send", file("radio.rdf").toStdString(), "--fast", "--wait-enter"});
    ASSERT_TRUE(standIn.openPort());

    // The user starts the radio's sending mode once the dialog is up.
    DialogScript script;
    script.then(QStringLiteral("DlgReadFT3000"), [&](Dialog&) { standIn.pressEnter(); });
    RadioDocument work = PatternDocument(22);
    EXPECT_EQ(ReadFromRadio(nullptr, standIn.link(), work.image()), 1);
    EXPECT_EQ(Bytes(work.image()), Bytes(radio.image()));
    EXPECT_TRUE(platform::testing::shownMessages().empty());
    EXPECT_EQ(standIn.exitCode(), 0) << standIn.errors();
}

TEST_F(StandInTest, WritesTheImageIntoTheRadio) {
    StandIn standIn({"receive", file("received.rdf").toStdString(), "--fast", "--delay", "0"});
    ASSERT_TRUE(standIn.openPort());

    const RadioDocument document = RadioLikePatternDocument(23);
    RadioDocument work = document;
    bool useTemplate = false;
    QString templateFile;
    const QString dataDirectory = profileFile.dir();
    platform::Profile profile(profileFile.path());
    DialogScript script;
    script.then(QStringLiteral("DlgWriteFT3000"), [&](Dialog& d) { Click(d, platform::kIdOk); });
    script.then(QStringLiteral("DlgWriteFT3000Done"),
                [&](Dialog& d) { Click(d, platform::kIdOk); });
    EXPECT_EQ(WriteToRadio(nullptr, standIn.link(), work.image(),
                           {useTemplate, templateFile, dataDirectory, profile}),
              1);
    EXPECT_TRUE(platform::testing::shownMessages().empty());
    ASSERT_EQ(standIn.exitCode(), 0) << standIn.errors();

    RadioDocument received;
    CollectingMessageSink sink;
    ASSERT_TRUE(LoadRadioDataFile(sink, received, platform::ToFsPath(file("received.rdf"))));
    EXPECT_EQ(Bytes(received.image()), Bytes(document.image()));
}

} // namespace
} // namespace zelmora::radio
