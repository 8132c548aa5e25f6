/*
 * Checks that one ShareScreenshot call reaches the share sheet with the text set at run time, the
 * scene's subject and picture name, and the configured web address.
 */
#include "game/services/native_share.hpp"

#include "game/core/game_config.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace vh::test {
namespace {

using NativeShareTest = ServicesTest;

TEST_F(NativeShareTest, SharesTheTextWithTheSceneSettingsAndTheConfiguredAddress) {
    // Changes a copy of the current config, so the service entries added by the doubles stay in
    // it.
    GameConfig config = GameConfig::Current();
    config.links = {{"webPage", "https://vornhold.example/"}};
    GameConfig::SetCurrent(config);
    Open();
    gm().share->shareText = "WOW! I just scored 4000 in Vornhold!";
    gm().share->ShareScreenshot();
    ASSERT_EQ(services.share.shared.size(), 1u);
    const ShareRequest& r = services.share.shared[0];
    EXPECT_EQ(r.text, "WOW! I just scored 4000 in Vornhold!");
    EXPECT_EQ(r.subject, "Vornhold");
    EXPECT_EQ(r.url, "https://vornhold.example/");
    EXPECT_EQ(r.pictureName, "score.png");
}

}  // namespace
}  // namespace vh::test
