// Own level files: saved in the stages' scene format and read back to the same level;
// only proven levels are listed, in number order; a file edited by hand is rebuilt from
// its description alone, and a broken one is left out with a log line. Results are kept
// under the level's own keys.
#include "game/workshop/my_levels.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/workshop/share_code.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh::test {
namespace {

// MyLevels reads its folder and its results through process-wide settings, so each test gets its
// own temp folder and store, put in place on construction and taken out again on destruction.
class MyLevelsTest : public ::testing::Test {
  protected:
    MyLevelsTest() {
        Log::SetEcho(false);
        DataFolder::SetRoot(folder.path());
        Preferences::Use(&prefs);
    }
    // This body runs before the members are destroyed, so the shared pointer to prefs is cleared
    // while prefs still exists.
    ~MyLevelsTest() override {
        Preferences::Use(nullptr);
        DataFolder::SetRoot({});
    }
    // The default stars count as proven; pass {} for an unproven level.
    static WorkshopFile Level(StarThresholds stars = {3, 2, 1}) {
        return {{1,
                 0,
                 {{*KindIndex("crate"), 120, -60, 0, 10}, {*KindIndex("goblin"), 160, -56, 0, 10}}},
                stars};
    }
    // Bypasses MyLevels::Save, so a test can plant text that saving would not write. The temporary
    // stream closes at the end of its statement, so the file is complete before it is read.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(MyLevels::Folder());
        std::ofstream(MyLevels::Folder() / name) << text;
    }

    ScopedTempFolder folder;
    PreferenceStore prefs;
};

TEST_F(MyLevelsTest, SavedLevelsReadBackAndProvenOnesAreListed) {
    ASSERT_EQ(MyLevels::SaveNew(Level()), "MyLevel_1");
    ASSERT_EQ(MyLevels::SaveNew(Level({})), "MyLevel_2");  // unproven: kept, not listed
    ASSERT_EQ(MyLevels::SaveNew(Level({4, 3, 2})), "MyLevel_3");
    // The draft has proven stars too, so only its name can keep it out of the list below.
    ASSERT_TRUE(MyLevels::Save(MyLevels::kDraft, Level()));
    EXPECT_EQ(MyLevels::List(), (std::vector<std::string>{"MyLevel_1", "MyLevel_3"}));
    auto back = MyLevels::Load("MyLevel_3");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, Level().level);
    EXPECT_EQ(back->stars, (StarThresholds{4, 3, 2}));
}

TEST_F(MyLevelsTest, ABadFileIsLeftOutAndAnEditedOneKeepsOnlyItsDescription) {
    const std::string code = EncodeShareCode(Level().level);
    Write("MyLevel_1.json", "{\"objects\": [");
    Write("MyLevel_2.json", "{\"objects\": [{\"prefab\": \"FrostYeti\"}]}");
    Write("MyLevel_3.json",
          "{\"objects\": [{\"prefab\": \"FrostYeti\"}, {\"name\": \"WorkshopLevel\", "
          "\"components\": [{\"type\": \"WorkshopLevelInfo\", \"code\": \"" +
              code +
              "\", \"star1Threshold\": 3, \"star2Threshold\": 2, "
              "\"star3Threshold\": 1}]}]}");
    // The description is there, but its code does not decode to a level.
    Write("MyLevel_4.json",
          "{\"objects\": [{\"name\": \"WorkshopLevel\", \"components\": "
          "[{\"type\": \"WorkshopLevelInfo\", \"code\": \"VH-AAAA\"}]}]}");
    // The thresholds climb from 1 to 3 where proven ones fall, and the second is absent: the file
    // still loads, but List leaves it out.
    Write("MyLevel_5.json",
          "{\"objects\": [{\"name\": \"WorkshopLevel\", \"components\": "
          "[{\"type\": \"WorkshopLevelInfo\", \"code\": \"" +
              code + "\", \"star1Threshold\": 1, \"star3Threshold\": 3}]}]}");
    Write("../MyLevel_6.json", "");
    Write("MyLevel_X.json", "");
    EXPECT_EQ(MyLevels::List(), (std::vector<std::string>{"MyLevel_3"}));
    EXPECT_FALSE(MyLevels::Load("MyLevel_5")->stars.proven());  // out of order: unproven
    // The scene is built afresh from the loaded level, so the extra object could only show up if
    // Load had carried it over.
    const std::string scene = WorkshopSceneJson(MyLevels::Load("MyLevel_3")->level, {}).dump();
    EXPECT_EQ(scene.find("FrostYeti"), std::string::npos);
    for (const char* name :
         {"MyLevel_", "MyLevel_../x", "MyLevel_A", "Level_1", "MyLevel_1234567890123"})
        EXPECT_FALSE(MyLevels::IsName(name)) << name;
}

TEST_F(MyLevelsTest, ResultsAreTheLevelsOwn) {
    ASSERT_EQ(MyLevels::SaveNew(Level({4, 3, 2})), "MyLevel_1");
    EXPECT_EQ(MyLevels::Stars("MyLevel_1"), 0);
    MyLevels::RecordWin("MyLevel_1", 3, 2500);
    // Worse than the first win on both counts, so 3 tries and 2500 points must both stay.
    MyLevels::RecordWin("MyLevel_1", 4, 1200);
    EXPECT_EQ(MyLevels::Result("MyLevel_1").fewestTries, 3);
    EXPECT_EQ(MyLevels::Result("MyLevel_1").bestScore, 2500);
    // With thresholds 4, 3 and 2, a best of 3 tries meets the first two but not the third: two
    // stars.
    EXPECT_EQ(MyLevels::Stars("MyLevel_1"), 2);
    EXPECT_EQ(Preferences::GetInt("Stage0Score"), 0);
}

}  // namespace
}  // namespace vh::test
