/*
 * Runs the launch scene against the recording social SDK and checks start-up, the time scale and
 * event logging. The SDK's answer to Init is posted for a later frame, so frames are stepped
 * before the start is judged. The tests then call the stored hide callback themselves, to play the
 * SDK covering and uncovering the game.
 */
#include "game/services/facebook_manager.hpp"

#include "engine/scene/world.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace vh::test {
namespace {

class FacebookTest : public ServicesTest {
  protected:
    FacebookManager& facebook() { return *gm().gameObject().GetComponent<FacebookManager>(); }
};

TEST_F(FacebookTest, TheKeptInstanceStartsTheSdkOnceAndActivatesTheApp) {
    Open();
    t.Frames(1);
    EXPECT_TRUE(facebook().initialized);
    EXPECT_EQ(services.social.activations, 1);
    Add("LaunchScene");  // a copy arriving later does not start it again
    t.Frames(2);
    EXPECT_EQ(services.social.activations, 1);
}

TEST_F(FacebookTest, AFailedStartIsOnlyLogged) {
    // The double reads this flag when its posted answer runs, so it is set before any frame.
    services.social.initSucceeds = false;
    Open();
    t.Frames(1);
    EXPECT_FALSE(facebook().initialized);
    EXPECT_EQ(services.social.activations, 0);
    EXPECT_TRUE(t.LogContains("Failed to Initialize the Facebook SDK"));
}

TEST_F(FacebookTest, WhileTheSdkCoversTheGameTimeStandsStillAndAPauseSurvivesIt) {
    Open();
    t.Frames(1);
    // Calling an empty std::function below would throw.
    ASSERT_TRUE(services.social.onHide);
    services.social.onHide(false);
    EXPECT_EQ(t.world.time.timeScale, 0);
    services.social.onHide(true);
    EXPECT_EQ(t.world.time.timeScale, 1);

    // Setting the scale to a fixed 1 on uncovering would end the player's pause here.
    gm().Pause();
    services.social.onHide(false);
    services.social.onHide(true);
    EXPECT_EQ(t.world.time.timeScale, 0);  // the player's pause holds
    gm().Resume();
    EXPECT_EQ(t.world.time.timeScale, 1);

    // If the pause remembered the 0 it found as the scale to go back to, Resume would leave time
    // standing.
    services.social.onHide(false);
    gm().Pause();  // taken while covered
    services.social.onHide(true);
    gm().Resume();
    EXPECT_EQ(t.world.time.timeScale, 1);
}

TEST_F(FacebookTest, Event1LogsTheTutorialEventWithItsParameters) {
    Open();
    facebook().Event1();
    // The double walks a std::map, so the parameters come out in key order.
    EXPECT_EQ(services.social.events,
              std::vector<std::string>{"fb_mobile_tutorial_completion fb_content_id=First Event "
                                       "fb_description=Hello World! fb_success=1"});
}

}  // namespace
}  // namespace vh::test
