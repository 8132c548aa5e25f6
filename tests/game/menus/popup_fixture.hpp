#pragma once
// The game's own launch scene and popup templates (the cooked assets), held at the launch
// scene: the launch sequence is removed, so nothing changes scene unless a test asks.
// Settings and reminders live in memory; the clock stands at noon of 1 January 2025;
// animators run; the phone's services are the scripted doubles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/services/desktop_notifications.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "tests/support/service_doubles.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {

class PopupTest : public ::testing::Test {
  protected:
    static int64_t Noon() { return *Clock::TicksOf(2025, 1, 1, 12, 0, 0); }

    PopupTest() : t(VORNHOLD_ASSETS_DIR) {
        t.world.AddSystem(&animation);
        Preferences::Use(&prefs);
        Notifications::Use(&reminders);
        Clock::Pin(Noon());
        GameConfig::SetCurrent(GameConfig::Load());
        services = std::make_unique<ServiceDoubles>();
        SceneLoadingManager::loading = SceneLoadingManager::loaded = false;
        SceneLoadingManager::changingScene = false;
        t.world.input.screenWidth = 1280;
        t.world.input.screenHeight = 720;
        t.world.scenes().LoadScene("LaunchScene");
        t.world.scenes().ProcessOperations();
        t.world.Destroy(t.world.Find("LaunchManager"));
        t.Frames(1);
    }
    ~PopupTest() override {
        t.world.Clear();
        t.world.RemoveSystem(&animation);
        services.reset();
        Preferences::Use(nullptr);
        Notifications::Use(nullptr);
        Clock::UseReal();
        DataFolder::SetRoot({});
    }

    GameManager& gm() { return *GameManager::gm; }
    PopupManager& popups() { return *GameManager::gm->popup; }

    // The open popups in list order, "(hidden)" after those that wait.
    std::vector<std::string> List() {
        std::vector<std::string> names;
        for (const auto& p : popups().popupList)
            names.push_back(p->name + (p->activeSelf() ? "" : " (hidden)"));
        return names;
    }
    GameObject& Part(const std::string& popup, const std::string& path) {
        GameObject* o = popups().popupCanvas->Find(popup + "/" + path);
        if (!o) ADD_FAILURE() << "no " << popup << "/" << path;
        return o ? *o : *popups().popupCanvas;
    }
    std::string TextOf(const std::string& popup, const std::string& path) {
        Text* label = Part(popup, path).GetComponent<Text>();
        return label ? label->text : "(no label)";
    }
    void Click(const std::string& popup, const std::string& path) {
        Button* button = Part(popup, path).GetComponent<Button>();
        ASSERT_NE(button, nullptr) << popup << "/" << path;
        ASSERT_TRUE(button->IsActiveAndEnabled()) << popup << "/" << path << " is hidden";
        button->Click();
        t.Frames(1);
    }

    PreferenceStore prefs;
    DesktopNotifications reminders;
    std::unique_ptr<ServiceDoubles> services;  // a video is ready, the player signed out
    TestWorld t;
    AnimationSystem animation{t.world};
};

}  // namespace vh::test
