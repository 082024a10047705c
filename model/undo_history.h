#pragma once
// The undo and redo history of one document: whole snapshots (a document is 7624 bytes, so a
// hundred of them cost less than a megabyte and restoring one is a copy). Each step carries the
// name the Edit menu shows ("Undo Edit Memory 1-05"). The history also remembers which state was
// last saved or opened, so that undoing back to it can clear the modified flag.

#include "model/radio_document.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zelmora {

class UndoHistory {
public:
    static constexpr std::size_t kDefaultDepth = 100;

    UndoHistory() : UndoHistory(kDefaultDepth) {}
    // Keeps at most `depth` steps to undo; older ones are forgotten.
    explicit UndoHistory(std::size_t depth);

    // A fresh history at `document`, which counts as saved (New, Open).
    void reset(const RadioDocument& document);

    // Records the change from `before` to `after` as one step named `name`, dropping whatever
    // could be redone. Nothing when they are equal. When `before` is not the state the history
    // holds, something changed the document without a step: that change is folded into the
    // state before this step (and the saved mark on it, no longer true, is dropped).
    bool record(std::string name, const RadioDocument& before, const RadioDocument& after);

    // The state last saved is `document` (it may differ from the current state in data a save
    // derives, such as the channel summaries): it replaces the current state and is marked saved.
    void markSaved(const RadioDocument& document);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }
    // The names of the steps undo and redo would take back or do again; empty when none.
    std::string undoName() const;
    std::string redoName() const;

    // Steps back or forward and returns the document as it is then; null when there is no step.
    const RadioDocument* undo();
    const RadioDocument* redo();

    const RadioDocument& current() const { return states_[position_]; }
    // Whether the current state is the one last saved or opened.
    bool atSavedState() const { return saved_ == position_; }
    // How many times the history started afresh: tells a caller holding a state from before
    // that it belongs to another history.
    std::size_t resets() const { return resets_; }

private:
    std::size_t depth_;
    std::vector<RadioDocument> states_; // states_[0] is the oldest state still kept
    std::vector<std::string> names_;    // names_[i] leads from states_[i] to states_[i + 1]
    std::size_t position_ = 0;
    std::optional<std::size_t> saved_ = 0;
    std::size_t resets_ = 0;
};

} // namespace zelmora
