/*
 * Opens the options popup through the popup manager, presses its buttons and reads back texts,
 * icon sprites and colours. Parts are found by the popup's numbered name, such as "options(0)",
 * and a path below it. The sound and music managers hold the real state, so the tests also check
 * that the popup shows it and returns the icon it borrowed.
 */
#include "game/core/options_ui.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "tests/game/menus/popup_fixture.hpp"

namespace vh::test {
namespace {

using Names = std::vector<std::string>;

class OptionsUITest : public PopupTest {
  protected:
    // Takes the first entry of the popup list, so it suits only a test with no other popup open
    // yet.
    OptionsUI& OpenOptions() {
        popups().Popup("options");
        t.Frames(1);  // its set-up runs before its first frame
        return *popups().popupList[0]->GetComponent<OptionsUI>();
    }
    Image& Icon(const std::string& path) {
        return *Part("options(0)", "Placeholder/" + path).GetComponent<Image>();
    }
};

TEST_F(OptionsUITest, SignedOutItOffersSignInAndDimsTheServiceIcons) {
    OptionsUI& options = OpenOptions();
    EXPECT_EQ(TextOf("options(0)", "Placeholder/Google/GoogleText"), "Sign in");
    // Dimmed means an alpha of 100 out of 255, about 0.39; signing in brings the icons back to
    // full white at alpha 1.
    EXPECT_FLOAT_EQ(Icon("GoogleActions/Leaderboard/LeaderboardIcon").color.a, 100.f / 255.f);
    EXPECT_FLOAT_EQ(Icon("GoogleActions/Achievements/AchievementsIcon").color.a, 100.f / 255.f);

    options.RefreshGoogleLogin(true);  // what a successful sign-in from here calls
    EXPECT_EQ(TextOf("options(0)", "Placeholder/Google/GoogleText"), "Sign out");
    EXPECT_EQ(Icon("GoogleActions/Leaderboard/LeaderboardIcon").color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Icon("GoogleActions/Achievements/AchievementsIcon").color, (Color{1, 1, 1, 1}));
}

TEST_F(OptionsUITest, ShowsTheVersion) {
    OpenOptions();
    EXPECT_EQ(TextOf("options(0)", "Placeholder/Version"), "V" + Application::Version());
}

TEST_F(OptionsUITest, TheMuteIconsShowTheStateAndGoBackToThePauseScreenAfterwards) {
    GameObject* pauseIcon = t.world.CreateObject("PauseMusicIcon");
    Image* paused = pauseIcon->AddComponent<Image>();
    gm().music->musicIcon = paused;
    // Muting before the popup opens proves that it draws the current state and not a default:
    // music is off while sound is still on.
    gm().music->ToggleMute();

    OpenOptions();
    EXPECT_EQ(Icon("Audio/Music/MusicIcon").sprite.assetName, "icon_music_off");
    EXPECT_EQ(Icon("Audio/Sound/SoundIcon").sprite.assetName, "icon_sound_on");
    Click("options(0)", "Placeholder/Audio/Music");
    EXPECT_EQ(Icon("Audio/Music/MusicIcon").sprite.assetName, "icon_music_on");

    Click("options(0)", "Placeholder/Close");
    t.Frames(1);
    EXPECT_EQ(gm().music->musicIcon.get(), paused);
    // The click in the popup had unmuted the music, so this toggle mutes it again, and the change
    // must now reach the pause screen's icon.
    gm().music->ToggleMute();
    EXPECT_EQ(paused->sprite.assetName, "icon_music_off");
}

TEST_F(OptionsUITest, ItsButtonsOpenTheirPopups) {
    OpenOptions();
    Click("options(0)", "Placeholder/Audio/Language");  // queued behind the options
    Click("options(0)", "Placeholder/Credits");         // forced, on top
    Click("options(0)", "Placeholder/Reset");
    // The numbers count popups in the order they were asked for, hidden ones included, so the
    // waiting language popup still takes number 1.
    EXPECT_EQ(List(), (Names{"options(0)", "language(1) (hidden)", "credits(2)", "confirm(3)"}));
    EXPECT_EQ(TextOf("confirm(3)", "Placeholder/Action1/Action1Text"), "Reset");
}

}  // namespace
}  // namespace vh::test
