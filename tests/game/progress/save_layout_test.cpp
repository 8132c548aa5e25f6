// The two files the game writes, byte for byte as .NET lays out the same graphs, so saves
// move between this build and others.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/engine/storage/stream_builder.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/game/progress/stages.hpp"

namespace vh::test {
namespace {

// The log, data folder and preferences are reached through statics, so the fixture points them at
// its own members. The constructor body runs once those members exist, and the destructor body
// runs before they are destroyed, so the statics are reset while folder and prefs are still alive.
class SaveLayoutTest : public ::testing::Test {
  protected:
    SaveLayoutTest() {
        Log::SetEcho(false);
        DataFolder::SetRoot(folder.path());
        Preferences::Use(&prefs);
    }
    ~SaveLayoutTest() override {
        Preferences::Use(nullptr);
        DataFolder::SetRoot({});
    }
    std::vector<uint8_t> Written(const char* file) { return ReadFile(folder / file).value(); }

    ScopedTempFolder folder;
    PreferenceStore prefs;
};

TEST_F(SaveLayoutTest, LevelsDataHoldsEverySlotWithItsFlagsAfterTheArray) {
    LevelsManager levels;
    // Set before SetStages, which numbers levels from it: with 2 per stage and one level given,
    // slot 1 is real and slot 2 has no level behind it.
    levels.levelsPerStage = 2;
    SetStages(levels, {1});  // the stage's second slot is padding
    LevelInfo& first = *levels.StoredLevel(1);
    first.levelMinTries = 3;
    first.levelHighScore = 1200;
    first.completed = true;
    first.coinsInfo = std::make_shared<std::vector<bool>>(std::vector<bool>{true, false});
    levels.Save();

    StreamBuilder expected;
    expected.header(1).library(2, kLibrary).classArray(1, 2, "LevelSave", 2);
    // The member names are written once, with the first record; the record after it points back to
    // them through -3.
    expected.u8(0x05).i32(-3).str("LevelSave").i32(4);
    expected.str("levelMinTries").str("levelHighScore").str("completed").str("coinsInfo");
    expected.raw({0, 0, 0, 7}).raw({8, 8, 1, 1}).i32(2);
    // The coin flags appear here as reference 4 only; the array with that id follows after both
    // records.
    expected.i32(3).i32(1200).u8(1).ref(4);
    expected.u8(0x01).i32(-5).i32(-3).i32(0).i32(0).u8(0).null();
    expected.boolArray(4, {1, 0});
    expected.end();
    EXPECT_EQ(Written("LevelsData.os"), expected.bytes);
}

TEST_F(SaveLayoutTest, ItemsDataHoldsOneObjectPerCatalogueItem) {
    ItemsManager items;
    items.items = {{"1_default", {}, {}, 1, "", 0, 0}, {"1_fork", {}, {}, 2, "", 150, 0}};
    items.LoadItems();
    // No Save call follows, so the 1 expected after 1_fork reaches the file only if BuyItem writes
    // it.
    items.BuyItem("1_fork");

    StreamBuilder expected;
    expected.header(1).library(2, kLibrary).classArray(1, 2, "ItemSave", 2);
    expected.ref(3).ref(4);
    expected.u8(0x05).i32(3).str("ItemSave").i32(2).str("itemName").str("bought");
    expected.raw({1, 0}).u8(1).i32(2);
    expected.u8(0x06).i32(5).str("1_default").u8(0);
    // Object 4 names object 3 for its layout instead of repeating the member names.
    expected.u8(0x01).i32(4).i32(3).u8(0x06).i32(6).str("1_fork").u8(1);
    expected.end();
    EXPECT_EQ(Written("ItemsData.os"), expected.bytes);
}

}  // namespace
}  // namespace vh::test
