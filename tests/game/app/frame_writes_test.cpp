// A frame of the game that changes nothing kept tells the data folder of no write (the web
// page copies the folder to the browser's storage only after one that does); a frame that
// spends coins or saves the items does.
#include <gtest/gtest.h>

#include "engine/platform/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "tests/support/headless_session.hpp"

namespace vh::test {
namespace {

TEST(FrameWrites, OnlyAFrameThatKeepsSomethingWrites) {
    auto session = HeadlessSession("frame-writes");
    ASSERT_TRUE(StepUntilSettled(*session));
    EXPECT_TRUE(DataFolder::TakeWritten());  // the start made the settings and the saves
    for (int i = 0; i < 60; ++i) {
        session->Step();
        ASSERT_FALSE(DataFolder::TakeWritten()) << "idle frame " << i;
    }
    Preferences::SetInt("Coins", Preferences::GetInt("Coins") + 10);
    session->Step();
    EXPECT_TRUE(DataFolder::TakeWritten());
    GameManager::gm->im->SaveItems();
    session->Step();
    EXPECT_TRUE(DataFolder::TakeWritten());
    session->Step();
    EXPECT_FALSE(DataFolder::TakeWritten());
}

}  // namespace
}  // namespace vh::test
