#pragma once
// Undo and redo for the workshop: whole levels before each change (a level is a few hundred
// bytes), at most kSteps of them; a new change after an undo drops what could be redone.
#include <deque>

#include "game/workshop/workshop_level.hpp"

namespace vh {

class EditHistory {
  public:
    static constexpr size_t kSteps = 100;

    // Call before changing `current`.
    void Record(const WorkshopLevel& current);
    // Steps `current` back or forward; false when there is nothing to step to.
    bool Undo(WorkshopLevel& current);
    bool Redo(WorkshopLevel& current);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

  private:
    std::deque<WorkshopLevel> undo_, redo_;
};

}  // namespace vh
