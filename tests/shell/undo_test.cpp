// Undo and redo from the main window's Edit menu: every kind of change to the document is one
// step, and taking the steps back and doing them again brings back each state byte for byte,
// with the modified flag and the title of that state.

#include "channels/bank_allocation_form.h"
#include "channels/edit_memory_template.h"
#include "channels/memory_list_form.h"
#include "channels/merge_form.h"
#include "forms/form.h"
#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/new_document.h"
#include "paging/paging_options_form.h"
#include "platform/file_dialog.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "shell/commands.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "tests/shell/radio_command_fixture.h"

#include <QAction>
#include <QDir>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zelmora::shell::test {
namespace {

namespace seam = platform::testing;
using radio::test::DialogScript;

const QString kReadDialog = QStringLiteral("DlgReadFT3000");

class UndoTest : public RadioCommandTest {
protected:
    void TearDown() override {
        seam::setFormShownHook({});
        RadioCommandTest::TearDown();
    }
    // The radio stand-in sending `radio` once Enter is pressed, on the profile's port.
    void startWithRadio(const RadioDocument& radio) {
        const QString radioFile = writeRadioFile(QStringLiteral("radio/radio.rdf"), &radio);
        const QString device = startStandIn(
            {"send", radioFile.toStdString(), "--fast", "--wait-enter", "--timeout", "20"});
        ASSERT_FALSE(device.isEmpty()) << standIn().standardError();
        writeProfileText("[Zelmora]\nUseTemplate=0\nComDevice=" + device.toUtf8() +
                         "\nBackupDir=" + path(QStringLiteral("backups")).toUtf8() + "\n");
        start();
    }
    // Runs `command` with its dialog driven by `drive`; the Edit menu must be greyed meanwhile.
    void runDialog(int command, std::function<void(forms::Form&)> drive) {
        bool greyed = false;
        seam::setFormShownHook([&](forms::Form& form) {
            greyed = !undoAction()->isEnabled() && !redoAction()->isEnabled();
            drive(form);
            if (form.isOpen()) { // a refused OK must fail the test, not hang it
                std::string said;
                for (const auto& shown : platform::testing::shownMessages())
                    said += shown.text.toStdString() + "; ";
                ADD_FAILURE() << "the dialog of command " << command << " stayed open: " << said;
                form.userClick(forms::kIdCancel);
            }
        });
        trigger(command);
        seam::setFormShownHook({});
        EXPECT_TRUE(greyed) << "command " << command;
    }
    QAction* undoAction() { return app().windows.mainWindow()->commandAction(command::kUndo); }
    QAction* redoAction() { return app().windows.mainWindow()->commandAction(command::kRedo); }
    const RadioDocument& document() { return app().documents.currentDocument; }

    // A document of this radio with two programmed memories, to merge from.
    QString mergeSource() {
        RadioDocument source;
        MakeNewDocument(source);
        for (int channel : {3, 4}) {
            MemoryChannel record = *ChannelAt(source, channel);
            record.setRxFrequency(channel == 3 ? 14652000 : 44500000);
            record.setProgrammed(true);
            SetChannelInUse(source, channel, true);
        }
        BuildChannelSummaries(source);
        return writeRadioFile(QStringLiteral("source.rdf"), &source);
    }

    // The patterned radio with a Home channel the edit dialog accepts as it is.
    static RadioDocument RadioWithSaneHome() {
        RadioDocument radio = RadioContents(41);
        RadioDocument fresh;
        MakeNewDocument(fresh);
        const auto from = ChannelAt(std::as_const(fresh), kHomeChannel)->bytes();
        std::ranges::copy(from, ChannelAt(radio, kHomeChannel)->bytes().begin());
        return radio;
    }

    struct State {
        std::string step; // the step that led here
        RadioDocument document;
    };
};

TEST_F(UndoTest, EveryKindOfChangeIsOneStepUndoneAndRedoneByteForByte) {
    ASSERT_NO_FATAL_FAILURE(startWithRadio(RadioWithSaneHome()));
    EXPECT_FALSE(undoAction()->isEnabled());
    EXPECT_EQ(undoAction()->text(), "&Undo");
    std::vector<State> states{{"", document()}};
    const auto done = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_NE(document(), states.back().document) << "no change";
        states.push_back({step, document()});
        EXPECT_EQ(undoAction()->text(), QStringLiteral("&Undo ") + step);
        EXPECT_TRUE(undoAction()->isEnabled());
        EXPECT_FALSE(redoAction()->isEnabled());
    };

    DialogScript script;
    script.then(kReadDialog, [&](platform::Dialog&) { standIn().type("\n"); });
    trigger(command::kGetData);
    ASSERT_NO_FATAL_FAILURE(done("Get data"));

    app().windows.panel()->userChoose(panel_id::kAutoPowerOff, 7);
    PanelToDocument(app().documents, app().windows);
    ASSERT_NO_FATAL_FAILURE(done("Panel settings"));

    runDialog(command::kBankAllocation, [](forms::Form& form) {
        for (int bank = 0; bank < 7; ++bank)
            form.userType(channels::bank_id::kFirstBank + bank, bank == 0   ? QStringLiteral("50")
                                                                : bank == 1 ? QStringLiteral("20")
                                                                            : QStringLiteral("0"));
        form.userClick(forms::kIdOk);
    });
    ASSERT_NO_FATAL_FAILURE(done("Bank allocation"));

    // Saved here: coming back to this state clears the modified flag.
    seam::queueFileChoice(path(QStringLiteral("saved.rdf")));
    trigger(command::kSaveAs);
    ASSERT_FALSE(app().documents.state.Modified);
    states.back().document = document(); // the save fills in the channel summaries
    const std::size_t saved = states.size() - 1;

    runDialog(command::kHome, [](forms::Form& form) {
        form.userType(channels::edit_id::kRxFrequency, QStringLiteral("147.0"));
        form.userClick(forms::kIdOk);
    });
    ASSERT_NO_FATAL_FAILURE(done("Edit Home"));

    seam::queueFileChoice(mergeSource());
    runDialog(command::kMerge, [](forms::Form& form) {
        form.userType(channels::merge_id::kStartChannel, QStringLiteral("10"));
        if (!form.isChecked(channels::merge_id::kOverwrite)) // the radio's memories are all taken
            form.userClick(channels::merge_id::kOverwrite);
        form.userClick(forms::kIdOk);
    });
    ASSERT_NO_FATAL_FAILURE(done("Merge"));

    runDialog(command::kPagingOptions, [](forms::Form& form) {
        form.userChoose(paging::paging_options_id::kDtmfTxDelay, 3);
        form.userClick(forms::kIdOk);
    });
    ASSERT_NO_FATAL_FAILURE(done("Paging options"));

    runDialog(command::kMemoryView, [](forms::Form& form) {
        form.userChoose(channels::list_id::kList, 1);
        form.userClick(channels::list_id::kMoveDown);
        form.userClick(channels::list_id::kOk);
    });
    ASSERT_NO_FATAL_FAILURE(done("Channel list"));

    // A dialog left with Cancel is no step.
    runDialog(command::kBankAllocation,
              [](forms::Form& form) { form.userClick(forms::kIdCancel); });
    EXPECT_EQ(undoAction()->text(), "&Undo Channel list");

    const auto expectState = [&](std::size_t at) {
        SCOPED_TRACE("state " + std::to_string(at) + " after " + states[at].step);
        EXPECT_EQ(document(), states[at].document);
        const bool modified = at != saved;
        EXPECT_EQ(app().documents.state.Modified, modified);
        EXPECT_EQ(windowTitle(), modified ? "Zelmora - saved.rdf*" : "Zelmora - saved.rdf");
        // The panel shows the state: copying it back changes nothing.
        EXPECT_FALSE(PanelToDocument(app().documents, app().windows));
    };
    for (std::size_t at = states.size() - 1; at > 0; --at) {
        EXPECT_EQ(undoAction()->text(), QStringLiteral("&Undo ") + states[at].step.c_str());
        trigger(command::kUndo);
        expectState(at - 1);
        EXPECT_EQ(redoAction()->text(), QStringLiteral("&Redo ") + states[at].step.c_str());
        EXPECT_TRUE(redoAction()->isEnabled());
    }
    EXPECT_FALSE(undoAction()->isEnabled());
    EXPECT_EQ(undoAction()->text(), "&Undo");
    for (std::size_t at = 1; at < states.size(); ++at) {
        trigger(command::kRedo);
        expectState(at);
    }
    EXPECT_FALSE(redoAction()->isEnabled());
}

TEST_F(UndoTest, NewAndOpenStartAFreshHistory) {
    const QString file = writeRadioFile(QStringLiteral("mine.rdf"));
    ASSERT_NO_FATAL_FAILURE(startWithRadio(RadioContents(41)));
    for (const int command : {command::kNew, command::kOpen}) {
        SCOPED_TRACE(command);
        app().windows.panel()->userChoose(panel_id::kAutoPowerOff, 3);
        PanelToDocument(app().documents, app().windows);
        ASSERT_TRUE(undoAction()->isEnabled());
        seam::queueMessageAnswer(platform::MessageAnswer::No); // the save-changes prompt
        if (command == command::kOpen)
            seam::queueFileChoice(file);
        trigger(command);
        EXPECT_FALSE(undoAction()->isEnabled());
        EXPECT_FALSE(redoAction()->isEnabled());
        EXPECT_FALSE(app().documents.state.Modified);
    }
    EXPECT_EQ(windowTitle(), "Zelmora - mine.rdf");
}

// A panel change not yet in the document is taken in by Undo, as a step it then takes back.
TEST_F(UndoTest, UndoTakesBackAPanelChangeNotYetInTheDocument) {
    ASSERT_NO_FATAL_FAILURE(startWithRadio(RadioContents(41)));
    app().windows.panel()->userChoose(panel_id::kAutoPowerOff, 3);
    PanelToDocument(app().documents, app().windows);
    const RadioDocument before = document();
    app().windows.panel()->userChoose(panel_id::kAutoPowerOff, 9);
    trigger(command::kUndo);
    EXPECT_EQ(document(), before);
    EXPECT_EQ(app().windows.panel()->selection(panel_id::kAutoPowerOff), 3);
    EXPECT_EQ(redoAction()->text(), "&Redo Panel settings");
}

// The channel list's OK is one step, named after the memory when the only change was made in
// that memory's edit dialog.
struct ListStepCase {
    const char* name;
    std::vector<int> edited; // memories changed in the edit dialog, in order
    bool moved;              // the last line edited is also moved down
    const char* step;
    friend void PrintTo(const ListStepCase& c, std::ostream* out) { *out << c.name; }
};

class ChannelListStepTest : public UndoTest, public ::testing::WithParamInterface<ListStepCase> {};

TEST_P(ChannelListStepTest, IsNamedAfterWhatChanged) {
    const ListStepCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithRadio(RadioContents(41)));
    const RadioDocument before = document();
    runDialog(command::kMemoryView, [&](forms::Form& form) {
        if (!form.hasControl(channels::list_id::kList)) { // the edit dialog
            form.userType(channels::edit_id::kRxFrequency, QStringLiteral("146.52"));
            form.userClick(forms::kIdOk);
            return;
        }
        for (const int memory : c.edited) {
            form.userChoose(channels::list_id::kList, memory - 1);
            form.userClick(channels::list_id::kEdit);
        }
        if (c.moved)
            form.userClick(channels::list_id::kMoveDown);
        form.userClick(channels::list_id::kOk);
    });
    ASSERT_NE(document(), before);
    EXPECT_EQ(undoAction()->text(), QString::fromLatin1(c.step));
    trigger(command::kUndo);
    EXPECT_EQ(document(), before);
    EXPECT_FALSE(app().documents.state.Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelListStepTest,
    ::testing::Values(ListStepCase{"OneMemoryEdited", {5}, false, "&Undo Edit Memory 1-05"},
                      ListStepCase{"OneMemoryEditedTwice", {5, 5}, false, "&Undo Edit Memory 1-05"},
                      ListStepCase{"TwoMemoriesEdited", {5, 6}, false, "&Undo Channel list"},
                      ListStepCase{"EditedAndMoved", {5}, true, "&Undo Channel list"}),
    [](const auto& info) { return std::string(info.param.name); });

// A command that leaves the panel alone (an export cancelled, the help window)
// leaves a panel change pending too: the Edit menu still offers to undo it.
class PanelChangePendingTest : public UndoTest, public ::testing::WithParamInterface<int> {};

TEST_P(PanelChangePendingTest, StaysOfferedAfterACommandThatLeavesThePanel) {
    ASSERT_NO_FATAL_FAILURE(startWithRadio(RadioContents(41)));
    const RadioDocument before = document();
    const int shown = app().windows.panel()->selection(panel_id::kAutoPowerOff);
    app().windows.panel()->userChoose(panel_id::kAutoPowerOff, shown == 3 ? 4 : 3);
    // The export's box before its file dialog is cancelled.
    platform::testing::setFormShownHook(
        [](forms::Form& form) { form.userClick(forms::kIdCancel); });
    trigger(GetParam());
    platform::testing::setFormShownHook({});
    EXPECT_EQ(undoAction()->text(), "&Undo Panel settings");
    EXPECT_TRUE(undoAction()->isEnabled());
    EXPECT_FALSE(redoAction()->isEnabled());
    trigger(command::kUndo);
    EXPECT_EQ(document(), before);
    EXPECT_EQ(app().windows.panel()->selection(panel_id::kAutoPowerOff), shown);
    EXPECT_EQ(redoAction()->text(), "&Redo Panel settings");
}

INSTANTIATE_TEST_SUITE_P(Commands, PanelChangePendingTest,
                         ::testing::Values(command::kExportChannels, command::kHelpContents));

// A save that does not happen (its dialog cancelled, its file not written) leaves the document
// as it was: the channel summaries a save fills in are no change of the user's, so no step and
// no star.
struct UnsavedCase {
    const char* name;
    int command;
    const char* choice; // the name chosen in the save dialog; null for Cancel
    bool folderGone;    // the opened file's folder is removed before the save
    friend void PrintTo(const UnsavedCase& c, std::ostream* out) { *out << c.name; }
};

class UnsavedSaveTest : public UndoTest, public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedSaveTest, LeavesTheDocumentItsFlagAndItsHistory) {
    const UnsavedCase& c = GetParam();
    const RadioDocument stale = RadioContents(41);
    RadioDocument summarised = stale;
    BuildChannelSummaries(summarised);
    ASSERT_NE(summarised, stale) << "the file's summaries must be out of date";
    const QString file = writeRadioFile(QStringLiteral("mine/mine.rdf"), &stale);
    writeProfileText("[Zelmora]\nUseTemplate=0\n");
    start();
    seam::queueFileChoice(file);
    trigger(command::kOpen);
    ASSERT_EQ(document(), stale);
    if (c.folderGone) {
        ASSERT_TRUE(QDir(path(QStringLiteral("mine"))).removeRecursively());
    }

    seam::queueFileChoice(c.choice ? std::optional(path(QString::fromLatin1(c.choice)))
                                   : std::nullopt);
    trigger(c.command);

    EXPECT_TRUE(document() == stale) << "the document changed";
    EXPECT_FALSE(app().documents.state.Modified);
    EXPECT_EQ(windowTitle(), "Zelmora - mine.rdf");
    EXPECT_FALSE(undoAction()->isEnabled());
    EXPECT_EQ(undoAction()->text(), "&Undo");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavedSaveTest,
    ::testing::Values(UnsavedCase{"SaveAsCancelled", command::kSaveAs, nullptr, false},
                      UnsavedCase{"SaveAsIntoAMissingFolder", command::kSaveAs, "missing/other.rdf",
                                  false},
                      UnsavedCase{"SaveWhenTheFolderIsGone", command::kSave, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmora::shell::test
