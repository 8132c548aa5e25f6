/*
 * Starts the social SDK from the kept application object and ties game time to whether the SDK
 * covers the game. Start either activates an SDK that is already running or begins its setup,
 * whose outcome arrives in InitCallback. OnHideUnity then sets the time scale each time the SDK
 * reports the game hidden or shown.
 */
#include "game/services/facebook_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/services/platform_services.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

void FacebookManager::Start() {
    auto* gm = gameObject().GetComponent<GameManager>();
    // The GameManager on the same object tells whether this is the kept copy; on a duplicate
    // nothing is started.
    if (initialized || !gm || !gm->originalInstance) return;
    SocialSdk& social = PlatformServices::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callbacks may come after this component is destroyed; the Ref then tests false and they
    // do nothing.
    Ref<FacebookManager> self(this);
    social.Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideUnity(isGameShown);
        });
}

void FacebookManager::InitCallback() {
    SocialSdk& social = PlatformServices::Social();
    // The callback alone does not mean success, so the SDK's own state decides.
    if (!social.IsInitialized()) {
        Log::Info("Failed to Initialize the Facebook SDK");
        return;
    }
    initialized = true;
    social.ActivateApp();
}

void FacebookManager::OnHideUnity(bool isGameShown) {
    GameManager* gm = GameManager::gm.get();
    const bool pausedByPlayer = gm && gm->paused;
    // Only shown and not paused gives 1; hidden, or shown while paused, gives 0.
    world().time.timeScale = isGameShown && !pausedByPlayer ? 1.f : 0.f;
    // A pause taken while the SDK covered the game saved the SDK's stop, not the game's pace.
    if (isGameShown && pausedByPlayer && gm->lastTimeScale == 0) gm->lastTimeScale = 1;
}

void FacebookManager::Event1() {
    PlatformServices::Social().LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                                           {{"fb_content_id", "First Event"},
                                            {"fb_description", "Hello World!"},
                                            {"fb_success", "1"}});
}

void FacebookManager::RegisterActions() {
    UiActions::Register("FacebookManager.Event1", &FacebookManager::Event1);
}

void FacebookManager::Reflect(Reflector& r) {
    r.Field("initialized", initialized);
}

}  // namespace vh
