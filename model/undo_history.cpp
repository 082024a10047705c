/*
 * Keeps document snapshots in a row with a position that undo and redo move along it. There is one
 * name fewer than there are states, and recording, trimming and resetting must keep it so.
 */
#include "model/undo_history.h"

#include <utility>

namespace zelmora {

// One blank state exists from the start, so that states_[position_] is valid even before the first
// reset.
UndoHistory::UndoHistory(std::size_t depth) : depth_(depth), states_(1) {}

void UndoHistory::reset(const RadioDocument& document) {
    states_.assign(1, document);
    names_.clear();
    position_ = 0;
    saved_ = 0;
    ++resets_;
}

bool UndoHistory::record(std::string name, const RadioDocument& before,
                         const RadioDocument& after) {
    if (before == after)
        return false;
    if (before != states_[position_]) {
        states_[position_] = before;
        if (saved_ == position_)
            saved_.reset();
    }
    // Drops the redo branch: at position 2 of 5 states, 3 states and 2 names remain. A saved mark
    // beyond them goes too, or a new state could pass for the saved one.
    states_.resize(position_ + 1);
    names_.resize(position_);
    if (saved_ && *saved_ > position_)
        saved_.reset();
    states_.push_back(after);
    names_.push_back(std::move(name));
    ++position_;
    if (names_.size() > depth_) {
        states_.erase(states_.begin());
        names_.erase(names_.begin());
        --position_;
        // Removing the oldest state shifts the indices down by one; if that state was the saved
        // one, undo can no longer reach it.
        if (saved_)
            saved_ = *saved_ == 0 ? std::nullopt : std::optional<std::size_t>(*saved_ - 1);
    }
    return true;
}

void UndoHistory::markSaved(const RadioDocument& document) {
    states_[position_] = document;
    saved_ = position_;
}

std::string UndoHistory::undoName() const {
    return canUndo() ? names_[position_ - 1] : std::string();
}

std::string UndoHistory::redoName() const {
    return canRedo() ? names_[position_] : std::string();
}

const RadioDocument* UndoHistory::undo() {
    if (!canUndo())
        return nullptr;
    --position_;
    return &states_[position_];
}

const RadioDocument* UndoHistory::redo() {
    if (!canRedo())
        return nullptr;
    ++position_;
    return &states_[position_];
}

} // namespace zelmora
