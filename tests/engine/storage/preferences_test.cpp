/*
 * Checks that the static Preferences calls reach the PreferenceStore last passed to Use, and that
 * with none they work on a store of their own that starts empty. The store in use and the log are
 * shared by the whole process, so the fixture resets both before a test.
 */
#include "engine/storage/preferences.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace vh {
namespace {

class PreferencesTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Preferences::Use(nullptr);
    }
    void TearDown() override {
        // The test's store is a local that is already destroyed here, so the pointer to it is
        // dropped.
        Preferences::Use(nullptr);
        Log::SetEcho(true);
    }
};

TEST_F(PreferencesTest, ForwardsToTheStoreInUse) {
    PreferenceStore store;
    store.SetInt("Coins", 40);
    Preferences::Use(&store);
    EXPECT_EQ(Preferences::GetInt("Coins"), 40);
    Preferences::SetString("Language", "Polski");
    EXPECT_EQ(store.GetString("Language"), "Polski");
    EXPECT_EQ(Preferences::GetString("Language"), "Polski");
    EXPECT_TRUE(Preferences::HasKey("Coins"));
    Preferences::SetInt("Coins", 41);
    EXPECT_EQ(store.GetInt("Coins"), 41);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PreferencesTest, WithoutAStoreActsAsAnEmptyOneAndWarnsOnce) {
    EXPECT_EQ(Preferences::GetInt("Coins"), 0);
    Preferences::SetInt("Coins", 3);
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
    EXPECT_EQ(Preferences::GetString("Language"), "");
    // Four calls have run without a store by now, yet they leave a single line.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);

    // Setting a store and taking it away again starts from empty.
    PreferenceStore store;
    Preferences::Use(&store);
    Preferences::Use(nullptr);
    EXPECT_FALSE(Preferences::HasKey("Coins"));
}

}  // namespace
}  // namespace vh
