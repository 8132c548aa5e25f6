/*
 * Runs the launch scene and a scene of labels against small language files kept as test data, then
 * compares the Text components with what those files should give. The stored language goes into a
 * preference store first, the scenes load next, and later switches go through the game manager. A
 * language change finishes some frames after the call, so the tests run frames before they look at
 * a label. Fonts, margins, sizes, log lines and the stored preference are checked along with the
 * texts.
 */
#include "game/localization/localized_text.hpp"

#include <gtest/gtest.h>

#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/localization/localization_manager.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// The preferences are global, so the fixture points them at its own store and takes the pointer
// back before that store is destroyed. Start has to run before the label helper is used, because
// the labels come from the scene it loads.
class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() : t(std::string(VORNHOLD_TEST_DATA) + "/localization") {
        Preferences::Use(&prefs);
    }
    ~LocalizationTest() override { Preferences::Use(nullptr); }

    // The application starts with this stored language, then shows the labels.
    void Start(const std::string& stored = "") {
        // An empty argument leaves the key unset, which is the case of a player with no saved
        // language.
        if (!stored.empty()) prefs.SetString("Language", stored);
        t.world.scenes().LoadScene("LaunchScene");
        t.world.scenes().ProcessOperations();
        // The frames let the first language arrive before the labels are loaded on top of the
        // launch scene.
        t.Frames(2);
        t.world.scenes().LoadScene("Labels", LoadMode::Additive);
        t.world.scenes().ProcessOperations();
        t.Frames(1);
    }
    void Switch(const std::string& language) {
        gm().ChangeLanguage(language);
        // The table is emptied by the call itself and filled later, so a label read without these
        // frames would not show the new language yet.
        t.Frames(2);
    }
    Text& Label(const std::string& name) {
        // Both results are dereferenced unchecked: the name must be a child of Canvas that has a
        // Text.
        return *t.world.Find("Canvas/" + name)->GetComponent<Text>();
    }
    GameManager& gm() { return *GameManager::gm; }

    PreferenceStore prefs;
    TestWorld t;
};

TEST_F(LocalizationTest, ASwitchRetextsLabelsAndAppliesTheFontSettingsWithoutAccumulating) {
    Start();
    EXPECT_EQ(Label("Title").text, "Title");
    EXPECT_EQ(Label("Title").font, "Plain.ttf");
    EXPECT_EQ(Label("Title").material, "Outline");  // the settings name none: the label's own
    EXPECT_EQ(Label("Absent").text, "missing");
    EXPECT_EQ(Label("Praise").text, "Great!");

    // The second round catches settings added to the current value instead of the authored one:
    // the title's maximum size would then reach 52 in place of 46.
    for (int round = 0; round < 2; ++round) {
        Switch("Testish");
        const Text& title = Label("Title");
        EXPECT_EQ(title.text, "Titel");
        EXPECT_EQ(title.font, "Wide.ttc");
        EXPECT_EQ(title.material, "Shadow");
        EXPECT_EQ(title.margin, (std::vector<float>{1, 2, 3, 4}));
        EXPECT_EQ(title.fontSizeMax, 46);  // authored 40 + 6, every time
        EXPECT_EQ(title.characterSpacing, 5);
        EXPECT_EQ(title.wordSpacing, 7);
        EXPECT_EQ(Label("Praise").text, "Great!");  // other code's text stays
        EXPECT_EQ(Label("Praise").font, "Wide.ttc");
        EXPECT_EQ(Label("Praise").fontSizeMax, 36);

        Switch("English");
        EXPECT_EQ(Label("Title").text, "Title");
        EXPECT_EQ(Label("Title").material, "Outline");
        EXPECT_EQ(Label("Title").fontSizeMax, 40);
        EXPECT_EQ(Label("Title").margin, (std::vector<float>{0, 0, 0, 0}));
    }

    // Counted after the rounds, so the difference of one also shows that repeated switches left
    // the title with a single subscription.
    size_t subscribed = GameManager::OnLanguageSwitch.Count();
    t.world.Destroy(t.world.Find("Canvas/Title"));
    t.Frames(1);
    EXPECT_EQ(GameManager::OnLanguageSwitch.Count(), subscribed - 1);
    Switch("Testish");  // the destroyed label is not called
    EXPECT_EQ(Label("Absent").text, "missing");
}

// One row for the Ball label. googletest finds PrintTo by argument lookup and prints the starting
// language instead of the raw bytes of the struct.
struct BallCase {
    friend void PrintTo(const BallCase& c, std::ostream* os) { *os << c.startIn; }
    const char* startIn;
    const char* shown;
    const char* switchTo;
    const char* shownAfter;
};

class BallDescriptionTest : public LocalizationTest,
                            public ::testing::WithParamInterface<BallCase> {};

// The starting language decides, not the current one: started in English the label keeps its
// authored text even in Testish, while started in Testish it takes "A ball" from the English table
// after the switch.
TEST_P(BallDescriptionTest, KeepsItsAuthoredTextOnlyWhenItStartsInEnglish) {
    const BallCase& c = GetParam();
    Start(c.startIn);
    EXPECT_EQ(Label("Ball").text, c.shown);
    Switch(c.switchTo);
    EXPECT_EQ(Label("Ball").text, c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(
    StartLanguages, BallDescriptionTest,
    ::testing::Values(BallCase{"English", "Ball as authored", "Testish", "Ball as authored"},
                      BallCase{"Testish", "Ein Ball", "English", "A ball"}),
    [](const ::testing::TestParamInfo<BallCase>& p) { return std::string(p.param.startIn); });

TEST_F(LocalizationTest, ANewerLoadSupersedesOneStillReading) {
    Start();
    std::vector<std::string> applied;
    int probe = 0;
    // The address of probe serves as the subscriber's identity, and the same address removes it
    // again below.
    GameManager::OnLanguageSwitch.Subscribe(
        &probe, [&] { applied.push_back(gm().lang->GetLocalizedValue("title")); });
    // No frame runs between the two calls, so the Testish load is still pending when English is
    // requested.
    gm().ChangeLanguage("Testish");
    gm().ChangeLanguage("English");
    EXPECT_TRUE(gm().lang->localizedText.empty());  // emptied at once
    t.Frames(3);
    // The lambda refers to locals of this test and the event is static, so it must be removed
    // before the test returns.
    GameManager::OnLanguageSwitch.Unsubscribe(&probe);
    EXPECT_EQ(applied, std::vector<std::string>{"Title"});  // the older one never landed
    EXPECT_EQ(Label("Title").text, "Title");
    EXPECT_EQ(Label("Title").font, "Plain.ttf");
    EXPECT_EQ(gm().language, "English");
}

TEST_F(LocalizationTest, RepeatedKeysKeepTheFirstTextAndBadItemsAreLeftOut) {
    Start("Messy");
    EXPECT_EQ(Label("Title").text, "First");
    EXPECT_EQ(Label("Ball").text, "Messy ball");
    EXPECT_EQ(gm().lang->localizedText.size(), 2u);
    EXPECT_TRUE(t.LogContains("Messy.json: 4 items"));
}

// One unusable stored language. The name becomes the test's suffix, so it must be unique and made
// of letters, digits or underscores; logged is a fragment of the expected line.
struct BadLanguage {
    friend void PrintTo(const BadLanguage& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* stored;
    const char* logged;
    const char* storedAfter;  // a shipped choice is kept; anything else becomes English
};

class BadLanguageTest : public LocalizationTest,
                        public ::testing::WithParamInterface<BadLanguage> {};

// The running language and the stored one can differ afterwards: with "Gone" the game runs in
// English but the preference stays "Gone", while "Klingon" is overwritten with "English".
TEST_P(BadLanguageTest, LogsOneLineAndTheGameGoesOnInEnglish) {
    const BadLanguage& c = GetParam();
    Start(c.stored);
    EXPECT_TRUE(t.LogContains(c.logged));
    EXPECT_EQ(gm().language, "English");
    EXPECT_EQ(Label("Title").text, "Title");
    EXPECT_EQ(prefs.GetString("Language"), c.storedAfter);
}

// In the control character case the newline and the escape byte are dropped from the logged name
// and the printable "[2J" stays, so the message keeps to one line.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadLanguageTest,
    ::testing::Values(
        BadLanguage{"RelativePath", "../../etc/passwd",
                    "Language \"../../etc/passwd\" is not one the game ships", "English"},
        BadLanguage{"AbsolutePath", "/tmp/English", "is not one the game ships", "English"},
        BadLanguage{"Unknown", "Klingon", "Language \"Klingon\" is not one", "English"},
        BadLanguage{"ControlCharacters", "Eng\nlish\x1b[2J", "Language \"English[2J\"", "English"},
        BadLanguage{"MissingFile", "Gone", "Cannot find localization file!", "Gone"},
        BadLanguage{"NotJson", "Broken", "Broken.json is not a language file (broken JSON",
                    "Broken"},
        BadLanguage{"NoItems", "NoItems", "NoItems.json is not a language file (needs an \"items\"",
                    "NoItems"}),
    [](const ::testing::TestParamInfo<BadLanguage>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vh::test
