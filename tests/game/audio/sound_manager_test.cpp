/*
 * Checks which table entry SoundManager picks, the volume it plays at, and what muting does to
 * sounds, icons and the stored choice. Each test fills the table through Make(), then calls
 * PlaySfx or ToggleMute. The results are read from the source's volume, the shared log and the
 * fixture's own preference store.
 */
#include "game/audio/sound_manager.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

class SoundManagerTest : public ::testing::Test {
  protected:
    // The store has to be in place before Make(), since the manager reads its mute choice when it
    // is made. It is unhooked again in the destructor because it dies with the fixture.
    SoundManagerTest() { Preferences::Use(&prefs); }
    ~SoundManagerTest() override { Preferences::Use(nullptr); }

    SoundManager& Make(std::vector<Sfx> table) {
        GameObject* o = t.world.CreateObject("Sounds");
        auto* sound = o->AddComponent<SoundManager>();
        sound->allSfx = std::move(table);
        return *sound;
    }
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const auto& line : Log::Lines())
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        return out;
    }

    PreferenceStore prefs;
    TestWorld t;
};

TEST_F(SoundManagerTest, PlaysTheFirstEntryWithAClipAtItsVolumeTimesTheFactor) {
    struct Case {
        const char* name;
        float factor;
        float sourceVolume;
        std::vector<std::string> warnings;
    };
    // Three entries share the name Coin with different volumes, so the resulting volume tells
    // which one was picked: 0.5 means the second.
    SoundManager& sound = Make({{{""}, "Coin", 0.3f},
                                {{"Coin"}, "Coin", 0.5f},
                                {{"Coin2"}, "Coin", 0.8f},
                                {{"Quiet"}, "Quiet", 0},
                                {{"Throw"}, "Throw", 1}});
    // The cases share one source and run in order. Coin at factor 0.5 gives 0.5 * 0.5 = 0.25; the
    // lower-case name then matches nothing and leaves the source at 1, not at 0.25. A product of 0
    // is warned about whether the entry or the factor is 0.
    const Case cases[] = {
        {"Coin", 1, 0.5f, {}},
        {"Coin", 0.5f, 0.25f, {}},
        {"coin", 1, 1, {"Sound not found: coin"}},
        {"Quiet", 1, 0, {"Volume scale of Quiet is 0"}},
        {"Throw", 0, 0, {"Volume scale of Throw is 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        sound.PlaySfx(c.name, c.factor);
        EXPECT_FLOAT_EQ(sound.soundAudioSource->volume, c.sourceVolume);
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

TEST_F(SoundManagerTest, MutedItIsSilentAndTheChoiceIsRemembered) {
    SoundManager& sound = Make({});
    sound.ToggleMute();
    EXPECT_TRUE(sound.muted);
    EXPECT_EQ(prefs.GetInt("SoundMuted"), 1);
    Log::Clear();
    // The table is empty, so an unmuted call would log that the sound is not found. An empty log
    // shows that muting ends the call before the lookup.
    sound.PlaySfx("Nothing", 1);
    EXPECT_TRUE(Log::Lines().empty());
    sound.ToggleMute();
    EXPECT_EQ(prefs.GetInt("SoundMuted"), 0);

    prefs.SetInt("SoundMuted", 1);
    EXPECT_TRUE(Make({}).muted);  // read when the manager is made
}

TEST_F(SoundManagerTest, TheRegisteredIconShowsTheMutedPicture) {
    SoundManager& sound = Make({});
    sound.soundIconEnabled = {"icon_sound_on"};
    sound.soundIconDisabled = {"icon_sound_off"};
    sound.RefreshIcons();  // none registered: nothing happens
    auto* icon = t.world.CreateObject("Icon")->AddComponent<Image>();
    sound.soundIcon = icon;
    // The toggle refreshes the icon by itself; the test does not call RefreshIcons again.
    sound.ToggleMute();
    EXPECT_EQ(icon->sprite.assetName, "icon_sound_off");
    sound.ToggleMute();
    EXPECT_EQ(icon->sprite.assetName, "icon_sound_on");
}

}  // namespace
}  // namespace vh::test
