/*
 * Moves whole-level snapshots between two stacks, newest at the back.
 */
#include "game/workshop/edit_history.hpp"

namespace vh {

void EditHistory::Record(const WorkshopLevel& current) {
    undo_.push_back(current);
    // Drops the oldest step. Undo and Redo need no such check, since each moves one step across
    // and the total stays within kSteps.
    if (undo_.size() > kSteps) undo_.pop_front();
    redo_.clear();
}

bool EditHistory::Undo(WorkshopLevel& current) {
    if (undo_.empty()) return false;
    redo_.push_back(current);
    current = undo_.back();
    undo_.pop_back();
    return true;
}

bool EditHistory::Redo(WorkshopLevel& current) {
    if (redo_.empty()) return false;
    undo_.push_back(current);
    current = redo_.back();
    redo_.pop_back();
    return true;
}

}  // namespace vh
