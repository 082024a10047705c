// The memory channel list's rules, on the headless form: what each button does to the work
// buffer and the lines, when it refuses, what it asks, and what reaches the current document.
#include "channels/edit_memory_form.h"
#include "channels/edit_memory_template.h"
#include "channels/memory_list_form.h"
#include "model/bank_table.h"
#include "model/channel_list_line.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"
#include "model/message_sink.h"
#include "model/new_document.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::channels {
namespace {

using namespace list_id;

// Starting point for the documents in these tests. MakeNewDocument already programs memory 1 and
// channels 71 to 76, so the result is not an empty radio; helpers that need other channels filled
// add them on top.
RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// A programmed memory in use, told apart by its frequency and tag.
void Program(RadioDocument& document, int channel, std::int32_t frequency, bool inUse = true) {
    // Frequencies are stored in steps of 10 Hz: 14552000 reads as 145.520 MHz in a list line.
    auto record = ChannelAt(document, channel);
    record->setRxFrequency(frequency);
    record->setProgrammed(true);
    SetAlphaTag(document, channel, "M" + std::to_string(channel));
    SetChannelInUse(document, channel, inUse);
    // A channel name is stored by slot, and the slot of memory n is n - 1. A channel for which
    // ChannelSlot gives no slot is programmed without a name.
    if (const auto slot = ChannelSlot(channel)) {
        document.setChannelName(*slot, "N" + std::to_string(channel));
    }
}

// Every memory 1 to 70 programmed and in use, memory n at 140 + n MHz.
RadioDocument FullDocument() {
    RadioDocument document = NewDocument();
    for (int n = 1; n <= 70; ++n) {
        // Memory 5 gets 14500000, which is 145.000 MHz. Since no two memories share a frequency, a
        // record that lands in the wrong place shows up in the comparisons.
        Program(document, n, 14000000 + n * 100000);
    }
    return document;
}

// Copies the raw record into a vector, so that two channels compare by value and a later change to
// the document leaves the copy alone. The result of ChannelRecord is dereferenced unchecked, so
// the channel must have a record.
std::vector<std::uint8_t> RecordOf(const RadioDocument& document, int channel) {
    const auto record = ChannelRecord(document, channel);
    return {record->begin(), record->end()};
}

// The length comes from the first document, so the second must hold at least as many bytes.
bool SameBytes(const RadioDocument& a, const RadioDocument& b) {
    return std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin());
}

// Stands in for the window around the headless form: it counts beeps and keeps the last help
// context, with -1 meaning that no help was asked for.
class CountingHost : public forms::FormHost {
public:
    void beep() override { ++beeps; }
    void showHelp(int context) override { helpContext = context; }
    int beeps = 0;
    int helpContext = -1;
};

// Holds everything the form works on. Tests drive the form through its user calls, then compare
// work, the buffer being edited, with current, the document that OK writes to. Tests that loop
// over cases share one fixture, and open() resets neither the messages nor the counters, so those
// loops reset what they check.
class MemoryListFormTest : public ::testing::Test {
protected:
    // Puts a fresh form on a copy of the given document. It can be called again in the same test,
    // which replaces the previous form. A failed assertion here ends this helper but not the test
    // that called it.
    void open(const RadioDocument& document) {
        current = document;
        form = std::make_unique<MemoryListForm>(
            current, work, [this] { ++modifiedCalls; },
            [this](int channel) {
                // The channel is noted before the action runs, so a test can check which channel
                // was passed even when no action is set. Without an action the edit counts as
                // cancelled: 0 means no change.
                editedChannels.push_back(channel);
                return editAction ? editAction(channel) : 0;
            });
        // Set before opening, so that what the form shows from then on is collected here and
        // answered from the queue.
        form->setMessages(&messages);
        ASSERT_TRUE(form->open(&host));
    }
    void choose(int index) { ASSERT_TRUE(form->userChoose(kList, index)); }
    QString line(int index) const { return form->itemText(kList, index); }
    // Every line as the work buffer now says it should read.
    void expectLinesMatchWork() const {
        // A wrong line count stops the check here, before lines that may not exist are read.
        ASSERT_EQ(form->itemCount(kList), 80);
        for (int n = 1; n <= 80; ++n) {
            // The expected text is computed from the work buffer, so a command that changes the
            // buffer but forgets to refresh a line fails here, as does one that touches a line
            // alone.
            EXPECT_EQ(line(n - 1).toStdString(), FormatListLine(work, n)) << "channel " << n;
        }
    }

    RadioDocument current;
    RadioDocument work;
    CollectingMessageSink messages;
    CountingHost host;
    int modifiedCalls = 0;
    std::vector<int> editedChannels;
    // Plays the edit dialog for a given channel. A result above 0 tells the list that the channel
    // changed.
    std::function<int(int)> editAction;
    // Declared last, so it is destroyed first, while the documents, the sink and the host it was
    // given still exist.
    std::unique_ptr<MemoryListForm> form;
};

// Checks the text of a line, whose fields are separated by tabs: label, frequency with its offset
// sign, paging, tone, skip mark, mask mark and tag. An empty field keeps its tab, so the later
// ones stay in their columns. The tag is padded to five characters, and a fourth decimal appears
// where the frequency needs it: 44012550 gives 440.1255.
TEST(FormatListLine, GivesTheFieldsOfAProgrammedChannelAndTheLabelAloneOtherwise) {
    struct Case {
        const char* name;
        std::function<void(RadioDocument&)> setUp;
        int channel;
        const char* line;
    };
    const auto memory = [](int channel, std::int32_t frequency, int direction, int paging, int tone,
                           const char* tag) {
        // Captures by copy because the returned function runs after this call has ended, when
        // references to its parameters would dangle.
        return [=](RadioDocument& d) {
            Program(d, channel, frequency);
            auto r = ChannelAt(d, channel);
            r->setOffsetDirection(direction);
            r->setPagingMode(paging);
            r->setToneMode(tone);
            // Comes after Program, which has already written a tag of its own, such as M5.
            SetAlphaTag(d, channel, tag);
        };
    };
    const Case cases[] = {
        {"simplex, no marks", memory(5, 14552000, 0, 0, 0, "ABC"), 5,
         "1-05\t145.520\t\t\t\t\tABC  "},
        {"minus, trigger page, encode", memory(5, 14694000, 1, 1, 1, "RPT1"), 5,
         "1-05\t146.940-\tTP\tE\t\t\tRPT1 "},
        {"plus, page, encode and decode", memory(5, 44012550, 2, 2, 2, "UHF"), 5,
         "1-05\t440.1255+\tP\tED\t\t\tUHF  "},
        {"separate transmit, code squelch, DCS", memory(12, 14552000, 3, 3, 3, "SPLIT"), 12,
         "2-02\t145.520\u00B1\tC\tDCS\t\t\tSPLIT"},
        {"skipped and masked",
         [=](RadioDocument& d) {
             // Builds the setup and runs it at once. The mask has to follow, because Program puts
             // the channel in use.
             memory(5, 14552000, 0, 0, 0, "SKIP")(d);
             SetChannelSkipped(d, 5, true);
             SetChannelInUse(d, 5, false);
         },
         5, "1-05\t145.520\t\t\tS\tM\tSKIP "},
        {"scan limit", memory(80, 14800000, 0, 0, 0, "HI"), 80, "PS-5H\t148.000\t\t\t\t\tHI   "},
        {"not programmed, even when in use",
         [](RadioDocument& d) {
             // The in-use flag is set on a cleared channel to show that the programmed state alone
             // decides whether data follow the label.
             ClearChannel(d, 5);
             SetChannelInUse(d, 5, true);
         },
         5, "1-05"},
        {"tag codes the set cannot show", memory(5, 14552000, 0, 0, 0, "az"), 5,
         "1-05\t145.520\t\t\t\t\ta?   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument d = NewDocument();
        // Banks count from 0 here and from 1 in the labels. With 10 memories in the first bank,
        // memory 12 is the second of the next one and reads 2-02.
        SetBankSize(d, 0, 10); // memory 12 is in the second bank
        SetBankSize(d, 1, 60);
        SetLastBank(d, 1);
        c.setUp(d);
        EXPECT_EQ(FormatListLine(d, c.channel), c.line);
    }
}

// Opening must copy the whole document, not just the channels, and must leave the lines unselected
// so that a command needs a deliberate choice first.
TEST_F(MemoryListFormTest, OpensOnACopyWithEightyLinesAndNoSelection) {
    RadioDocument document = NewDocument();
    work.setU8(0, 0x55); // whatever the work buffer held before is replaced
    open(document);
    EXPECT_TRUE(SameBytes(work, current));
    EXPECT_EQ(form->selection(kList), -1);
    expectLinesMatchWork();
    // A new document: memory 1 and the first three scan-limit pairs carry data.
    for (int n = 1; n <= 80; ++n) {
        const bool programmed = n == 1 || (n >= 71 && n <= 76);
        EXPECT_EQ(line(n - 1).contains('\t'), programmed) << line(n - 1).toStdString();
        if (!programmed) {
            // An unprogrammed line is exactly its label, without trailing tabs. Other tests rely
            // on this when they take a tab as the sign of a line with data.
            EXPECT_EQ(line(n - 1).toStdString(), ChannelLabel(current, n));
        }
    }
    EXPECT_EQ(line(0).left(5), QStringLiteral("1-01\t"));
    EXPECT_EQ(line(70).left(6), QStringLiteral("PS-1L\t"));
}

// A command without a selection, or on a line it cannot work on, only beeps.
TEST_F(MemoryListFormTest, RefusedCommandsBeepAndChangeNothing) {
    struct Case {
        int button;
        int line; // -1: no selection
    };
    const Case cases[] = {
        {kEdit, -1},   {kMoveUp, -1}, {kMoveUp, 0},       {kMoveDown, -1},    {kMoveDown, 79},
        {kClear, -1},  {kClear, 79},  {kInsertBlank, -1}, {kInsertBlank, 70}, {kInsertBlank, 79},
        {kDelete, -1}, {kDelete, 70}, {kDelete, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " on line " << c.line);
        open(FullDocument());
        if (c.line >= 0) {
            choose(c.line);
        }
        const QStringList before = form->items(kList);
        // Reset after the choice, so that just the beeps of the command are counted.
        host.beeps = 0;
        // The click itself is accepted even though the command then refuses to act; the beep is
        // the sign of the refusal.
        EXPECT_TRUE(form->userClick(c.button));
        EXPECT_EQ(host.beeps, 1);
        EXPECT_TRUE(SameBytes(work, current));
        EXPECT_EQ(form->items(kList), before);
        // With no line chosen this expects -1, so a refused command must not select a line either.
        EXPECT_EQ(form->selection(kList), c.line);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_TRUE(editedChannels.empty());
        EXPECT_TRUE(form->isOpen());
    }
}

// Moving swaps the selected channel with its neighbour, across the whole list, and the
// selection follows the moved channel.
TEST_F(MemoryListFormTest, MovingSwapsWithTheNeighbourAndTheSelectionFollows) {
    struct Case {
        const char* name;
        int button;
        int line;
        int a, b; // the channels that change places
        int selectionAfter;
    };
    const Case cases[] = {
        {"up in the memories", kMoveUp, 4, 4, 5, 3},
        {"down in the memories", kMoveDown, 4, 5, 6, 5},
        {"memory 70 down to PS-1L", kMoveDown, 69, 70, 71, 70},
        {"PS-1L up to memory 70", kMoveUp, 70, 70, 71, 69},
        {"among the scan limits", kMoveDown, 72, 73, 74, 73},
        {"memory 1 down", kMoveDown, 0, 1, 2, 1},
        {"PS-5H up", kMoveUp, 79, 79, 80, 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument document = FullDocument();
        // Fills the scan limits with distinct frequencies, so that a swap across the border
        // between memory 70 and PS-1L, or within the limits, can be told from no swap at all.
        for (int n = 71; n <= 80; ++n) {
            Program(document, n, 14400000 + n * 1000);
        }
        // One channel is skipped and the other masked, so the two marks must change places as
        // well. Marks left behind by the move would fail the checks on a and b below.
        SetChannelSkipped(document, c.a, true);
        SetChannelInUse(document, c.b, false);
        open(document);
        choose(c.line);
        host.beeps = 0;
        form->userClick(c.button);
        EXPECT_EQ(host.beeps, 0);
        // Compares just the first byte of the record; the frequency and the marks are checked
        // separately.
        EXPECT_EQ(RecordOf(work, c.a).front(), RecordOf(current, c.b).front());
        EXPECT_EQ(ChannelAt(work, c.a)->rxFrequency(), ChannelAt(current, c.b)->rxFrequency());
        EXPECT_EQ(ChannelAt(work, c.b)->rxFrequency(), ChannelAt(current, c.a)->rxFrequency());
        EXPECT_FALSE(IsChannelInUse(work, c.a));
        EXPECT_TRUE(IsChannelSkipped(work, c.b));
        EXPECT_EQ(form->selection(kList), c.selectionAfter);
        // Whatever the move does to drawing while it updates two lines, the list must be able to
        // repaint when it ends.
        EXPECT_TRUE(form->isRedrawOn(kList));
        expectLinesMatchWork();
    }
}

// Memory 1 and the scan limits are protected without a beep: the command is taken, but the buffer
// stays as it was. This differs from a refused command, which beeps.
TEST_F(MemoryListFormTest, ClearEmptiesAMemoryButLeavesMemoryOneAndTheScanLimits) {
    struct Case {
        int line;
        bool clears;
    };
    const Case cases[] = {{4, true}, {69, true}, {0, false}, {70, false}, {78, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        RadioDocument document = FullDocument();
        // Programs the scan limits so that there is something Clear could remove from them.
        for (int n = 71; n <= 80; ++n) {
            Program(document, n, 14400000);
        }
        open(document);
        choose(c.line);
        host.beeps = 0;
        form->userClick(kClear);
        EXPECT_EQ(host.beeps, 0);
        const int channel = c.line + 1;
        EXPECT_EQ(IsBlankChannel(work, channel), c.clears);
        if (!c.clears) {
            EXPECT_TRUE(SameBytes(work, current));
        }
        EXPECT_EQ(line(c.line).contains('\t'), !c.clears);
        EXPECT_EQ(form->selection(kList), c.line);
        expectLinesMatchWork();
    }
}

TEST_F(MemoryListFormTest, DeleteMovesTheLaterMemoriesUpAndKeepsTheSelectionAndScroll) {
    open(FullDocument());
    // The top line and the selected line get different indexes, 2 and 4, so that restoring one in
    // place of the other would be noticed.
    form->userScroll(kList, 2);
    choose(4);
    form->userClick(kDelete);
    EXPECT_TRUE(messages.shown().empty());
    // Memory 5 now holds the record of memory 6, at 146.000 MHz, and its name N6. Names are
    // checked apart from the records because they are read through their slot, one below the
    // channel number.
    for (int n = 5; n <= 69; ++n) {
        EXPECT_EQ(RecordOf(work, n), RecordOf(current, n + 1)) << n;
        EXPECT_EQ(work.channelName(n - 1), current.channelName(n)) << n;
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(RecordOf(work, n), RecordOf(current, n)) << n;
    }
    // Nothing follows memory 70 among the memories, so its place becomes blank; PS-1L must not
    // move up into it.
    EXPECT_TRUE(IsBlankChannel(work, 70));
    EXPECT_EQ(work.channelName(69), "");
    EXPECT_EQ(form->selection(kList), 4);
    EXPECT_EQ(form->topIndex(kList), 2);
    expectLinesMatchWork();
}

// Memory 70 falls off the end: the user is asked only when it is in use.
TEST_F(MemoryListFormTest, InsertBlankAsksBeforeLosingAnActiveMemory70) {
    struct Case {
        const char* name;
        bool memory70InUse;
        MessageAnswer answer;
        bool asks;
        bool inserts;
    };
    // The masked case queues No although no question is expected. If one were asked by mistake,
    // the answer would also stop the insertion and fail the checks that follow.
    const Case cases[] = {
        {"in use, Yes", true, MessageAnswer::Yes, true, true},
        {"in use, No", true, MessageAnswer::No, true, false},
        {"masked", false, MessageAnswer::No, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument document = FullDocument();
        SetChannelInUse(document, 70, c.memory70InUse);
        // The sink is shared by the cases, so the message of the previous one must go before this
        // one is counted.
        messages.clear();
        messages.queueAnswer(c.answer);
        open(document);
        form->userScroll(kList, 3);
        choose(4);
        form->userClick(kInsertBlank);
        ASSERT_EQ(messages.shown().size(), c.asks ? 1u : 0u);
        if (c.asks) {
            const Message& m = messages.shown()[0].message;
            // The label in the text follows the bank layout of a new document, where memory 70 is
            // the tenth of the seventh bank.
            EXPECT_EQ(m.text, "Memory channel 7-10 is active and will be deleted\nProceed?");
            EXPECT_EQ(m.caption, "Zelmora");
            EXPECT_EQ(m.icon, MessageIcon::Question);
            EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        }
        // After No the buffer must be untouched, so the question has to come before the first
        // record is shifted.
        if (!c.inserts) {
            EXPECT_TRUE(SameBytes(work, current));
            continue;
        }
        EXPECT_TRUE(IsBlankChannel(work, 5));
        // The records move one place down the list: memory 6 gets memory 5, and memory 70 gets
        // memory 69, overwriting the one that was asked about.
        for (int n = 6; n <= 70; ++n) {
            EXPECT_EQ(RecordOf(work, n), RecordOf(current, n - 1)) << n;
            EXPECT_EQ(work.channelName(n - 1), current.channelName(n - 2)) << n;
        }
        EXPECT_EQ(form->selection(kList), 4);
        EXPECT_EQ(form->topIndex(kList), 3);
        expectLinesMatchWork();
    }
}

// There is no blank in front of memory 1, which must stay: memories 1 and 2 then both hold it.
TEST_F(MemoryListFormTest, InsertBlankOnMemoryOneLeavesItAndItsCopy) {
    RadioDocument document = FullDocument();
    // Masked so that the insertion runs without a question.
    SetChannelInUse(document, 70, false);
    open(document);
    choose(0);
    form->userClick(kInsertBlank);
    // Frequencies of 141, 142 and 143 MHz become 141, 141 and 142: the shift takes place, but the
    // blanking of memory 1 does not.
    EXPECT_EQ(RecordOf(work, 1), RecordOf(current, 1));
    EXPECT_EQ(RecordOf(work, 2), RecordOf(current, 1));
    EXPECT_EQ(RecordOf(work, 3), RecordOf(current, 2));
    EXPECT_EQ(form->selection(kList), 0);
}

TEST_F(MemoryListFormTest, EditUpdatesTheLineWhenTheEditDialogChangedTheChannel) {
    struct Case {
        const char* name;
        // The ways a user can start an edit. They must all reach the same callback with the same
        // channel.
        std::function<bool(MemoryListForm&)> press;
        int changed; // what the edit dialog returns
    };
    const Case cases[] = {
        {"Edit button", [](MemoryListForm& f) { return f.userClick(kEdit); }, 1},
        {"double click", [](MemoryListForm& f) { return f.userDoubleClick(kList, 9); }, 1},
        {"Enter on the list",
         [](MemoryListForm& f) {
             // Enter goes to the default button, Edit, so the form must still be open afterwards;
             // with OK as the default it would have closed.
             f.userFocus(kList);
             f.userEnter();
             return true;
         },
         1},
        {"edit dialog cancelled", [](MemoryListForm& f) { return f.userClick(kEdit); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editedChannels.clear();
        // Captures the current case by reference, which holds because the action is used within
        // this pass and replaced in the next.
        editAction = [&](int channel) {
            // The edit dialog writes the work buffer whether or not the list sees a change.
            if (c.changed > 0) {
                Program(work, channel, 44000000);
            }
            return c.changed;
        };
        open(FullDocument());
        choose(9);
        EXPECT_TRUE(c.press(*form));
        EXPECT_EQ(editedChannels, std::vector<int>{10});
        EXPECT_EQ(line(9).contains(QStringLiteral("440.000")), c.changed > 0);
        EXPECT_EQ(form->selection(kList), 9);
        EXPECT_TRUE(form->isOpen());
        expectLinesMatchWork();
    }
}

// The real edit dialog, headless, on the list's work buffer.
TEST_F(MemoryListFormTest, TheEditDialogChangesTheWorkBufferAndTheLineOnlyOnOk) {
    struct Case {
        const char* name;
        int button;
        bool changes;
    };
    for (const Case& c :
         {Case{"OK", forms::kIdOk, true}, Case{"Cancel", forms::kIdCancel, false}}) {
        SCOPED_TRACE(c.name);
        BandMemory bandMemory;
        CollectingMessageSink editMessages;
        editAction = [&](int channel) {
            // The edit form works directly on the list's buffer, and its result goes back to the
            // list, which uses it to decide whether the line needs refreshing.
            EditMemoryForm edit(work, channel, bandMemory, EditOptions{});
            edit.setMessages(&editMessages);
            edit.open();
            edit.userType(edit_id::kRxFrequency, QStringLiteral("146.940"));
            edit.userClick(c.button);
            return edit.result();
        };
        open(FullDocument());
        choose(9);
        const QString before = line(9);
        form->userClick(kEdit);
        // The typed frequency must pass without a message, so that the result depends on the
        // button alone.
        EXPECT_TRUE(editMessages.shown().empty());
        // Comparing with the flag checks both directions: 146.940 MHz is stored after OK, and
        // memory 10 keeps its 150 MHz after Cancel.
        EXPECT_EQ(ChannelAt(work, 10)->rxFrequency() == 14694000, c.changes);
        EXPECT_EQ(SameBytes(work, current), !c.changes);
        EXPECT_EQ(line(9).toStdString(), FormatListLine(work, 10));
        EXPECT_EQ(line(9) != before, c.changes);
        EXPECT_EQ(form->selection(kList), 9);
        EXPECT_TRUE(form->isOpen());
    }
}

// Memory 1 cannot be cleared, but deleting it lets memory 2 take its place, mask included. OK is
// where that state is caught.
TEST_F(MemoryListFormTest, OkRefusesWhenMemoryOneIsNotInUse) {
    RadioDocument document = FullDocument();
    SetChannelInUse(document, 2, false);
    open(document);
    form->userScroll(kList, 30);
    choose(30);
    form->userClick(kDelete); // memory 31 goes; memory 1 stays
    choose(0);
    form->userClick(kDelete); // masked memory 2 takes memory 1's place
    // Focus and selection are moved away from memory 1, so that finding both back on the list's
    // first line proves that the refusal put them there.
    form->userFocus(kOk);
    choose(40);
    form->userClick(kOk);
    ASSERT_EQ(messages.shown().size(), 1u);
    const Message& m = messages.shown()[0].message;
    EXPECT_EQ(m.text, "Memory channel 1-1 must always be active");
    EXPECT_EQ(m.caption, "Zelmora");
    EXPECT_EQ(m.icon, MessageIcon::Stop);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(form->selection(kList), 0);
    EXPECT_EQ(form->focusedControl(), kList);
    EXPECT_EQ(modifiedCalls, 0);
    // The current document still has its own memory 1 at 141 MHz, although the buffer has lost it.
    EXPECT_EQ(ChannelAt(current, 1)->rxFrequency(), 14100000);
}

TEST_F(MemoryListFormTest, OkHandsBackOnlyAChangedBufferWithItsBankCursorsChecked) {
    struct Case {
        const char* name;
        bool change;
    };
    for (const Case& c : {Case{"unchanged", false}, Case{"changed", true}}) {
        SCOPED_TRACE(c.name);
        modifiedCalls = 0;
        RadioDocument document = FullDocument();
        SetBankSize(document, 0, 10);
        SetBankSize(document, 1, 60);
        SetLastBank(document, 1);
        // The cursor is an offset within its bank, counted from 0: 10 memories in the first bank
        // plus offset 4 is the fifteenth memory.
        SetBankCursor(document, 1, 4); // memory 15
        open(document);
        if (c.change) {
            choose(14);
            form->userClick(kClear);
        }
        // Taken before OK, the step that may write to the current document.
        const RadioDocument before = current;
        form->userClick(kOk);
        EXPECT_FALSE(form->isOpen());
        EXPECT_EQ(form->result(), 0);
        EXPECT_TRUE(messages.shown().empty());
        // The callback reports a change of the current document, so an OK without edits must not
        // call it.
        EXPECT_EQ(modifiedCalls, c.change ? 1 : 0);
        if (!c.change) {
            EXPECT_TRUE(SameBytes(current, before));
            continue;
        }
        EXPECT_TRUE(IsBlankChannel(current, 15));
        EXPECT_EQ(BankCursor(current, 1), 0); // it stood on the cleared memory
        // The corrected cursor must be in the buffer too, or the two documents would differ at
        // this point.
        EXPECT_TRUE(SameBytes(current, work));
    }
}

TEST_F(MemoryListFormTest, CancelEscapeAndClosingAskOnlyAfterChanges) {
    enum class Way { CancelButton, Escape, CloseButton };
    struct Case {
        const char* name;
        bool change;
        Way way;
        MessageAnswer answer;
        bool asks;
        bool ends;
    };
    // Cases that expect no question queue No as well: a stray question would then keep the form
    // open and fail the check on its end.
    const Case cases[] = {
        {"Cancel right after opening", false, Way::CancelButton, MessageAnswer::No, false, true},
        {"Cancel after a change, Yes", true, Way::CancelButton, MessageAnswer::Yes, true, true},
        {"Cancel after a change, No", true, Way::CancelButton, MessageAnswer::No, true, false},
        {"Escape after a change, No", true, Way::Escape, MessageAnswer::No, true, false},
        // The title bar's close asks as Cancel does, so no change is dropped without a word.
        {"close after a change, No", true, Way::CloseButton, MessageAnswer::No, true, false},
        {"close after a change, Yes", true, Way::CloseButton, MessageAnswer::Yes, true, true},
        {"close without a change", false, Way::CloseButton, MessageAnswer::No, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messages.queueAnswer(c.answer);
        modifiedCalls = 0;
        open(FullDocument());
        const RadioDocument before = current;
        if (c.change) {
            choose(5);
            form->userClick(kDelete);
        }
        switch (c.way) {
        case Way::CancelButton:
            form->userClick(kCancel);
            break;
        case Way::Escape:
            form->userEscape();
            break;
        case Way::CloseButton:
            form->userClose();
            break;
        }
        ASSERT_EQ(messages.shown().size(), c.asks ? 1u : 0u);
        if (c.asks) {
            const Message& m = messages.shown()[0].message;
            EXPECT_EQ(m.text, "Cancel all changes to memory channels?");
            EXPECT_EQ(m.caption, "Zelmora");
            EXPECT_EQ(m.icon, MessageIcon::Question);
            EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        }
        // After No the form stays open with its edits, so the user can go on; after Yes, or with
        // nothing to lose, it ends.
        EXPECT_EQ(form->isOpen(), !c.ends);
        if (c.ends) {
            // Read only once the form has ended. It is -1 for cancelling, whether or not anything
            // was changed, against 0 for OK.
            EXPECT_EQ(form->result(), -1);
        }
        // Holds in every case, even while the form is still open: edits live in the buffer until
        // OK.
        EXPECT_TRUE(SameBytes(current, before));
        EXPECT_EQ(modifiedCalls, 0);
    }
}

// Help goes through the host and must not end the form, so edits in progress survive a look at the
// help page.
TEST_F(MemoryListFormTest, HelpShowsTheListsPageAndStaysOpen) {
    open(FullDocument());
    form->userClick(kHelp);
    EXPECT_EQ(host.helpContext, 106);
    EXPECT_TRUE(form->isOpen());
}

} // namespace
} // namespace zelmora::channels
