/*
 * Checks how level results travel between LevelsManager and LevelsData.os, a flat row of records
 * in which each stage owns a fixed run of slots. Tests give a manager its stages first, change
 * levels through StoredLevel, then save or load and compare with the decoded file or with a second
 * manager. Damaged, oversized and missing input is covered too, and there the log counts as part
 * of the result, so it is emptied before the step under test.
 */
#include "game/progress/levels_manager.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/save_records.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/game/progress/stages.hpp"

namespace vh::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class LevelsStoreTest : public ::testing::Test {
  protected:
    LevelsStoreTest() {
        Log::SetEcho(false);
        Log::Clear();
        DataFolder::SetRoot(folder.path());
    }
    // The destructor body runs before the members are destroyed, so the data root has left the
    // temporary folder by the time that folder object goes.
    ~LevelsStoreTest() override { DataFolder::SetRoot({}); }

    std::filesystem::path File() const { return folder / "LevelsData.os"; }
    // Needs a file that exists and decodes, so call it only after a successful save.
    std::vector<LevelSaveRecord> Saved() const {
        return DecodeLevelSaves(*ReadFile(File())).value();
    }

    ScopedTempFolder folder;
};

// The mapping is plain arithmetic and works with no stages set: 66 gives (66 - 1) / 30 = 2 and 65
// % 30 = 5. Zero and negative numbers need their own check, because integer division rounds toward
// zero and would put level 0 in stage 0.
TEST_F(LevelsStoreTest, LevelNumbersMapToStagesOfThirty) {
    LevelsManager levels;
    struct Case {
        int number, stage, level;
    };
    const Case cases[] = {{-5, -1, -1}, {0, -1, -1}, {1, 0, 0},  {30, 0, 29},
                          {31, 1, 0},   {60, 1, 29}, {61, 2, 0}, {66, 2, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(levels.FindStageIndexByNumber(c.number), c.stage) << c.number;
        EXPECT_EQ(levels.FindLevelIndexByNumber(c.number), c.level) << c.number;
    }
    const LevelInfo none = levels.FindLevelByNumber(0);
    EXPECT_FALSE(none.completed);
    EXPECT_EQ(none.levelHighScore + none.levelMinTries + none.star1Threshold, 0);
    EXPECT_FALSE(none.coinsInfo);
}

TEST_F(LevelsStoreTest, ResultsRoundTripAndTheThresholdsStayTheScenes) {
    LevelsManager saved;
    SetStages(saved, {30, 30});
    for (int n : {1, 7, 30, 31, 45, 60}) {
        LevelInfo& level = *saved.StoredLevel(n);
        level.levelMinTries = n % 5;
        level.levelHighScore = n * 100;
        level.completed = n % 2 == 0;
        // Level 60 gets 60 % 4 = 0 flags, an empty list, while levels not named here keep a null
        // pointer. The two must stay distinct through the file.
        level.coinsInfo = std::make_shared<std::vector<bool>>(n % 4, true);
    }
    saved.Save();
    const std::vector<LevelSaveRecord> records = Saved();
    ASSERT_EQ(records.size(), 60u);
    EXPECT_EQ(records[29].levelHighScore, 3000);  // level 30
    EXPECT_EQ(records[30].levelHighScore, 3100);  // level 31 opens the second stage's slots
    EXPECT_EQ(records[31], LevelSaveRecord{});

    LevelsManager loaded;
    // The 9 differs from the thresholds of the saving manager, so finding it after the load shows
    // that thresholds do not come from the file.
    SetStages(loaded, {30, 30}, 9);
    loaded.Load();
    for (int n = 1; n <= 60; ++n) {
        const LevelInfo& want = *saved.StoredLevel(n);
        const LevelInfo& got = *loaded.StoredLevel(n);
        EXPECT_EQ(got.levelMinTries, want.levelMinTries) << n;
        EXPECT_EQ(got.levelHighScore, want.levelHighScore) << n;
        EXPECT_EQ(got.completed, want.completed) << n;
        EXPECT_EQ(bool(got.coinsInfo), bool(want.coinsInfo)) << n;
        if (got.coinsInfo && want.coinsInfo) {
            EXPECT_EQ(*got.coinsInfo, *want.coinsInfo) << n;
        }
        EXPECT_EQ(got.star1Threshold, 9) << n;
        EXPECT_EQ(got.levelNr, n) << n;
    }
}

// Slots are counted by levelsPerStage, not by the levels a stage really has. With 25 levels in
// each stage, slots 0 to 24 and 30 to 54 hold levels, and 25 to 29 and 55 to 59 are padding; level
// 31 therefore keeps slot 30 if the first stage grows.
TEST_F(LevelsStoreTest, StagesShorterThanTheirSlotsLeavePaddingRecords) {
    LevelsManager levels;
    SetStages(levels, {25, 25});
    for (int n : {25, 31}) levels.StoredLevel(n)->levelHighScore = 1;
    levels.Save();
    const std::vector<LevelSaveRecord> records = Saved();
    ASSERT_EQ(records.size(), 60u);
    EXPECT_EQ(records[24].levelHighScore, 1);
    EXPECT_EQ(records[30].levelHighScore, 1);  // level 31 starts the second stage's slots
    for (int slot : {25, 29, 55, 59}) EXPECT_EQ(records[slot], LevelSaveRecord{}) << slot;
}

// Loading copies as many records as both sides have. One stored stage fills levels 1 to 30 and
// leaves level 60 its scene score of 7; of three stored stages the last 30 records are ignored.
// Neither case, nor a missing file, logs anything.
TEST_F(LevelsStoreTest, AFileOfAnotherSizeFillsWhatItHas) {
    struct Case {
        int storedStages;
        int completedThrough;  // the last level the file gives, or 0 for no file
    };
    const Case cases[] = {{1, 30}, {2, 60}, {3, 60}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedStages);
        std::filesystem::remove(File());
        if (c.storedStages > 0) {
            std::vector<LevelSaveRecord> records(30 * c.storedStages, {4, 100, true, {}});
            ASSERT_TRUE(WriteFileAtomically(File(), EncodeLevelSaves(records).value()));
        }
        LevelsManager levels;
        SetStages(levels, {30, 30});
        levels.StoredLevel(60)->levelHighScore = 7;  // a scene value
        levels.Load();
        for (int n : {1, 30, 31, 60}) {
            const bool fromFile = n <= c.completedThrough;
            EXPECT_EQ(levels.StoredLevel(n)->completed, fromFile) << n;
            EXPECT_EQ(levels.StoredLevel(n)->levelHighScore, fromFile ? 100 : (n == 60 ? 7 : 0));
        }
        EXPECT_TRUE(Log::Lines().empty());
    }
}

// Counts from the data are bounded: levelsPerStage 2e9 made the first save allocate 2e9
// records, and a results file may hold any number of coin flags. The bound itself passes.
TEST_F(LevelsStoreTest, CountsPastTheirBoundsAreLoggedAndCut) {
    ScopedTempFolder assets;
    std::filesystem::create_directories(assets / "levels");
    // The fixture resets only the data folder, so this test remembers the assets root and puts it
    // back at its end.
    const std::filesystem::path assetsBefore = Assets::Root();
    Assets::SetRoot(assets.path());
    auto Logged = [](const std::string& text) {
        for (const LogLine& line : Log::Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    };
    auto load = [&](const std::string& json) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadLevelData reads it.
        std::ofstream(assets / "levels" / "levels.json") << json;
        Log::Clear();
        auto levels = std::make_unique<LevelsManager>();
        levels->LoadLevelData("levels/levels.json");
        return levels;
    };
    for (long long perStage : {0LL, 1001LL, 2000000000LL}) {
        auto levels = load(R"({"levelsPerStage": )" + std::to_string(perStage) +
                           R"(, "stages": [{"levels": [{}, {}]}]})");
        // A value out of range is replaced by the default 30, not clamped to the nearest bound;
        // surplus stages and coin flags, by contrast, are cut to their limit.
        EXPECT_EQ(levels->levelsPerStage, 30) << perStage;
        EXPECT_TRUE(Logged("levels/levels.json: levelsPerStage must be 1 to 1000, found " +
                           std::to_string(perStage) + "; 30 used"))
            << perStage;
    }
    EXPECT_EQ(load(R"({"levelsPerStage": 1000})")->levelsPerStage, 1000);
    EXPECT_TRUE(Log::Lines().empty());

    auto stages = [](int count) {
        // Starts with one stage, so the loop adds count - 1 more: 101 gives one entry too many.
        std::string list = "{}";
        for (int i = 1; i < count; ++i) list += ", {}";
        return R"({"stages": [)" + list + "]}";
    };
    EXPECT_EQ(load(stages(101))->stages.size(), 100u);
    EXPECT_TRUE(Logged("levels/levels.json: 101 stages, more than 100; the rest are dropped"));
    EXPECT_EQ(load(stages(100))->stages.size(), 100u);
    EXPECT_TRUE(Log::Lines().empty());

    std::vector<LevelSaveRecord> records(30);
    records[0].coinsInfo = std::vector<bool>(1001, true);
    records[1].coinsInfo = std::vector<bool>(1000, true);
    ASSERT_TRUE(WriteFileAtomically(File(), EncodeLevelSaves(records).value()));
    LevelsManager levels;
    SetStages(levels, {30});
    Log::Clear();
    levels.Load();
    EXPECT_EQ(levels.StoredLevel(1)->coinsInfo->size(), 1000u);
    EXPECT_EQ(levels.StoredLevel(2)->coinsInfo->size(), 1000u);
    // One line for two levels: the 1001 flags of level 1 are cut and reported, while the 1000 of
    // level 2 pass silently.
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Logged("LevelsData.os: level 1 has 1001 coin flags, more than 1000"));
    Assets::SetRoot(assetsBefore);
}

// FindLevelByNumber returns a copy, but its coinsInfo is a shared pointer to the stored level's
// own list. A flag set through the copy therefore reaches the next save, while completed, a plain
// field, changes in the copy alone.
TEST_F(LevelsStoreTest, ACopysCoinFlagsAreTheStoredLevelsButNotItsOtherFields) {
    LevelsManager levels;
    SetStages(levels, {30});
    levels.StoredLevel(3)->coinsInfo = std::make_shared<std::vector<bool>>(3, false);
    LevelInfo copy = levels.FindLevelByNumber(3);
    (*copy.coinsInfo)[2] = true;
    copy.completed = true;
    levels.Save();
    EXPECT_EQ(*levels.StoredLevel(3)->coinsInfo, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(levels.StoredLevel(3)->completed);
    EXPECT_EQ(Saved()[2], (LevelSaveRecord{0, 0, false, std::vector<bool>{false, false, true}}));
}

TEST_F(LevelsStoreTest, AnUnusableFileIsKeptAsideAndTheGameStartsAfresh) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* says;
    };
    // Half of a valid file: it begins like a good one and fails only because its end is missing.
    std::vector<uint8_t> cut = EncodeLevelSaves(std::vector<LevelSaveRecord>(60)).value();
    cut.resize(cut.size() / 2);
    const Case cases[] = {
        {"not the format at all", {'h', 'e', 'l', 'l', 'o'}, "unusable"},
        {"cut short", cut, "unusable"},
        {"the items file", EncodeItemSaves(std::vector<ItemSaveRecord>{{"1_fork", true}}).value(),
         "not an array of LevelSave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty folder, since the checks below expect the set-aside file to be
        // the only one in it.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        Log::Clear();
        ASSERT_TRUE(WriteFileAtomically(File(), c.bytes));

        LevelsManager levels;
        SetStages(levels, {30, 30});
        levels.StoredLevel(1)->levelHighScore = 5;
        levels.Load();
        // A failed load leaves the levels as the scene set them, and the 5 is also what the later
        // save writes to a new file.
        EXPECT_EQ(levels.StoredLevel(1)->levelHighScore, 5);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_THAT(Log::Lines()[0].text, HasSubstr(File().string()));
        EXPECT_THAT(Log::Lines()[0].text, HasSubstr(c.says));
        EXPECT_FALSE(std::filesystem::exists(File()));
        const std::vector<std::string> names = folder.Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_THAT(names[0], StartsWith("LevelsData.os.broken-"));
        EXPECT_EQ(ReadFile(folder / names[0]), c.bytes);

        levels.Save();
        EXPECT_EQ(Saved()[0].levelHighScore, 5);
        EXPECT_EQ(ReadFile(folder / names[0]), c.bytes);  // never overwritten
    }
}

// In a folder with the sticky bit, another user's broken file cannot be renamed: it is
// neither moved, nor lost, nor saved over, while the folder stays writable. (Run by root,
// which makes the file; the check runs in a child without root's rights.)
int SaveBesideAnImmovableBrokenFile(const std::filesystem::path& folder) {
    // The group goes first: once the user is changed, the process no longer has the right to
    // change its group. Each nonzero return value names a different failed step, which the parent
    // sees as the exit code.
    if (setgid(65534) != 0 || setuid(65534) != 0) return 3;
    DataFolder::SetRoot(folder);
    // Without this check, a refused save could come from a folder that is not writable instead of
    // from the broken file.
    if (!DataFolder::Writable()) return 4;
    Log::Clear();
    LevelsManager levels;
    SetStages(levels, {30});
    levels.Load();
    levels.StoredLevel(1)->completed = true;
    levels.Save();
    // The first message belongs to the load and the second to the save; both are required, so a
    // silent refusal fails as well.
    bool told = false, refused = false;
    for (const LogLine& line : Log::Lines()) {
        told = told ||
               line.text.find("cannot be moved aside; it is left as it is") != std::string::npos;
        refused = refused || line.text.find("Not saving") != std::string::npos;
    }
    return told && refused ? 0 : 5;
}

TEST_F(LevelsStoreTest, ABrokenFileThatCannotBeMovedAsideIsNeitherLostNorSavedOver) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user than the game's";
    const std::vector<uint8_t> broken = {'h', 'e', 'l', 'l', 'o'};
    ASSERT_TRUE(WriteFileAtomically(File(), broken));
    // After dropping root's rights the child must still read this file and create others beside
    // it, whatever modes they were created with; the leading 1 is the sticky bit that forbids the
    // rename.
    chmod(File().c_str(), 0644);
    chmod(folder.path().c_str(), 01777);
    // The statement runs in a child process, so the rights given up there are not lost to this
    // one. It leaves through _exit, which skips exit handlers and static destructors.
    EXPECT_EXIT(_exit(SaveBesideAnImmovableBrokenFile(folder.path())), testing::ExitedWithCode(0),
                "");
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(ReadFile(File()), broken);
    // The single name also shows that the refused save left no temporary file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"LevelsData.os"});
}

}  // namespace
}  // namespace vh::test
