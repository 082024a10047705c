// The undo history: snapshots taken back and done again in order, the saved state that decides
// the modified flag, and the depth that forgets the oldest steps.

#include "model/undo_history.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora {
namespace {

// A document told apart from the others by one byte.
RadioDocument State(int n) {
    RadioDocument document;
    document.setU8(2000, static_cast<std::uint8_t>(n));
    document.setU8(7000, static_cast<std::uint8_t>(n >> 8));
    return document;
}

// A history at State(0) with steps to State(1) .. State(count), named "step 1" and so on.
UndoHistory WithSteps(int count, std::size_t depth = UndoHistory::kDefaultDepth) {
    UndoHistory history(depth);
    history.reset(State(0));
    for (int n = 1; n <= count; ++n)
        EXPECT_TRUE(history.record("step " + std::to_string(n), State(n - 1), State(n)));
    return history;
}

TEST(UndoHistory, UndoAndRedoWalkTheStatesWithTheirNames) {
    UndoHistory history = WithSteps(3);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoName(), "step 3");
    for (int n = 2; n >= 0; --n) {
        const RadioDocument* back = history.undo();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(*back, State(n));
        EXPECT_EQ(history.redoName(), "step " + std::to_string(n + 1));
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undo(), nullptr);
    EXPECT_EQ(history.undoName(), "");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(*history.redo(), State(n));
    EXPECT_EQ(history.redo(), nullptr);
}

TEST(UndoHistory, AStepWithoutAChangeIsNone) {
    UndoHistory history = WithSteps(1);
    EXPECT_FALSE(history.record("nothing", State(1), State(1)));
    EXPECT_EQ(history.undoName(), "step 1");
}

TEST(UndoHistory, ANewStepDropsWhatCouldBeRedone) {
    UndoHistory history = WithSteps(3);
    history.undo();
    history.undo();
    EXPECT_TRUE(history.record("other", State(1), State(50)));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(*history.undo(), State(1));
    EXPECT_EQ(*history.undo(), State(0));
}

TEST(UndoHistory, TheSavedStateIsWhereverItWasMarked) {
    UndoHistory history = WithSteps(2);
    EXPECT_FALSE(history.atSavedState());
    history.undo();
    history.undo();
    EXPECT_TRUE(history.atSavedState()); // as opened
    history.redo();
    history.markSaved(State(1));
    history.undo();
    EXPECT_FALSE(history.atSavedState());
    history.redo();
    EXPECT_TRUE(history.atSavedState());
    history.redo();
    EXPECT_FALSE(history.atSavedState());
}

TEST(UndoHistory, TheSavedStateDroppedByANewStepIsNeverReachedAgain) {
    UndoHistory history = WithSteps(2);
    history.markSaved(State(2));
    history.undo();
    history.record("other", State(1), State(2)); // the same bytes, but another state
    EXPECT_FALSE(history.atSavedState());
    history.undo();
    EXPECT_FALSE(history.atSavedState());
}

TEST(UndoHistory, AChangeWithoutAStepIsFoldedIntoTheStateBefore) {
    UndoHistory history = WithSteps(1);
    ASSERT_TRUE(history.record("later", State(7), State(8)));
    EXPECT_EQ(*history.undo(), State(7));
    EXPECT_FALSE(history.atSavedState());
    EXPECT_EQ(*history.undo(), State(0));
    EXPECT_TRUE(history.atSavedState());
}

TEST(UndoHistory, KeepsTheNewestStepsUpToItsDepth) {
    UndoHistory history = WithSteps(105);
    int undone = 0;
    while (history.undo())
        ++undone;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(history.current(), State(5));
    // The saved state (the opened one) has been forgotten with the oldest steps.
    EXPECT_FALSE(history.atSavedState());
}

TEST(UndoHistory, ResetStartsAfresh) {
    UndoHistory history = WithSteps(3);
    history.undo();
    const std::size_t resets = history.resets();
    history.reset(State(9));
    EXPECT_NE(history.resets(), resets);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_TRUE(history.atSavedState());
    EXPECT_EQ(history.current(), State(9));
}

} // namespace
} // namespace zelmora
