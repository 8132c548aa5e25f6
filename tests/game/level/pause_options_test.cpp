// The pause screen's options button: the options popup comes up over the paused level
// (its opening animation runs in real time), the language chosen from it applies to the
// level at once, and the back key closes what is open before it resumes the level.
#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "tests/support/headless_session.hpp"

namespace vh::test {
namespace {

class PauseOptionsTest : public ::testing::Test {
  protected:
    PauseOptionsTest() : session(HeadlessSession("pauseoptions")) {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Step();
    }
    void Click(const std::string& path) {
        GameObject* o = world().Find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        o->GetComponent<Button>()->Click();
        Frames(1);
    }
    World& world() { return session->world(); }
    GameObject& Part(const std::string& path) {
        GameObject* o = world().Find(path);
        if (!o) ADD_FAILURE() << "no " << path;
        return o ? *o : *world().Find("GameManager");
    }
    std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (const auto& p : GameManager::gm->popup->popupList)
            names.push_back(p->name + (p->activeSelf() ? "" : " (hidden)"));
        return names;
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(PauseOptionsTest, TheOptionsOpenOverThePausedLevelAndTheBackKeyLeavesThemFirst) {
    ASSERT_TRUE(StepUntilSettled(*session));
    SceneLoadingManager::LoadScene("Level_1");
    Frames(1);
    ASSERT_TRUE(StepUntilSettled(*session));
    Frames(400);  // past the intro
    Click("LevelManager/GameplayUI/Gameplay/PauseButton");
    Click("LevelManager/GameplayUI/Pause/Panel/Options");
    EXPECT_EQ(Popups(), std::vector<std::string>{"options(0)"});
    Frames(30);
    EXPECT_EQ(world().time.timeScale, 0);
    EXPECT_FLOAT_EQ(Part("GameManager/PopupUI/options(0)/Placeholder").transform.localScale.x, 1);

    Click("GameManager/PopupUI/options(0)/Placeholder/Audio/Language");
    Click("GameManager/PopupUI/options(0)/Placeholder/Close");
    EXPECT_EQ(Popups(), std::vector<std::string>{"language(1)"});
    Click("GameManager/PopupUI/language(1)/Placeholder/Languages/German");
    Frames(2);
    EXPECT_EQ(GameManager::gm->language, "German");
    EXPECT_EQ(Part("LevelManager/GameplayUI/Pause/Panel/Title").GetComponent<Text>()->text,
              "PAUSE");
    EXPECT_TRUE(Part("LevelManager/GameplayUI/Pause").activeSelf());

    OpenPopup("options");
    Frames(1);
    world().input.KeyDown("Escape");
    Frames(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(world().time.timeScale, 0);  // the first press only closed the options
    world().input.KeyDown("Escape");
    Frames(1);
    EXPECT_EQ(world().time.timeScale, 1);
    EXPECT_FALSE(Part("LevelManager/GameplayUI").Find("Pause")->activeSelf());
}

}  // namespace
}  // namespace vh::test
