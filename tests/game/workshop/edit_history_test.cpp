// Undo and redo step through whole levels; a change after an undo drops the redo, and the
// history keeps only its last steps.
#include "game/workshop/edit_history.hpp"

#include <gtest/gtest.h>

namespace vh {
namespace {

WorkshopLevel WithPieces(int n) {
    WorkshopLevel level;
    for (int i = 0; i < n; ++i) level.pieces.push_back({0, int16_t(100 + i), -60, 0, 10});
    return level;
}

TEST(EditHistory, StepsBackAndForth) {
    EditHistory history;
    WorkshopLevel level = WithPieces(0);
    EXPECT_FALSE(history.Undo(level));
    for (int n = 1; n <= 3; ++n) {
        history.Record(level);
        level = WithPieces(n);
    }
    ASSERT_TRUE(history.Undo(level));
    ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(level, WithPieces(1));
    ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level, WithPieces(2));
    history.Record(level);  // a new change
    level = WithPieces(5);
    EXPECT_FALSE(history.canRedo());
    ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(level, WithPieces(2));
}

TEST(EditHistory, KeepsItsLastSteps) {
    EditHistory history;
    WorkshopLevel level = WithPieces(0);
    for (size_t n = 1; n <= EditHistory::kSteps + 5; ++n) {
        history.Record(level);
        level = WithPieces(int(n % 50));
    }
    size_t undone = 0;
    while (history.Undo(level)) ++undone;
    EXPECT_EQ(undone, EditHistory::kSteps);
}

}  // namespace
}  // namespace vh
