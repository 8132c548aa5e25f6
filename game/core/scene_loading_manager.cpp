/*
 * Carries out a scene change in two halves joined by static state. LoadScene checks the target,
 * opens the loading scene and leaves the target's name in newSceneName; the loader component in
 * that scene picks the name up in Start and runs LoadAsync. While the coroutine waits, Update
 * copies the operation's progress to the bar. A target that is not there after loading goes to
 * GiveUp, which may begin a new change through LoadScene.
 */
#include "game/core/scene_loading_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/scene_sprites.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

ProcessWide<bool> SceneLoadingManager::loading{false};
ProcessWide<bool> SceneLoadingManager::loaded{false};
ProcessWide<std::string> SceneLoadingManager::newSceneName;
ProcessWide<bool> SceneLoadingManager::changingScene{false};

namespace {
const std::string kMainMenu = "MainMenu";
const std::string kLoadingScene = "LoadingScene";
}  // namespace

void SceneLoadingManager::PrefetchPictures(const std::string& name, const std::string& moreKey,
                                           const std::function<std::vector<std::string>()>& more) {
    Renderer* renderer = World::Current().GetSystem<Renderer>();
    if (!renderer) return;
    for (const std::string& scene : {kLoadingScene, name})
        renderer->Prefetch(scene,
                           [&scene] { return SceneSpriteNames(SceneLibrary::Current(), scene); });
    if (more) renderer->Prefetch(moreKey, more);
}

void SceneLoadingManager::LoadScene(const std::string& name) {
    World& world = World::Current();
    // Checked before anything is touched, so a refused request leaves the flags, the time scale
    // and the current scene as they are.
    if (!world.scenes().CanLoad(name)) {
        Scene* here = world.scenes().GetActiveScene();
        Log::Warning("Scene \"" + name + "\" is not in the build; staying in " +
                     (here ? "\"" + here->name() + "\"" : std::string("no scene")));
        return;
    }
    PrefetchPictures(name);
    Application::backgroundLoadingPriority = LoadingPriority::High;
    world.scenes().LoadScene(kLoadingScene, LoadMode::Single);
    newSceneName = name;
    changingScene = true;
    // A level left from its pause screen has time scale 0, which would freeze the next scene. The
    // flag is cleared directly because Resume would bring back the old scale and act on the
    // level's pause screen.
    world.time.timeScale = 1;
    if (GameManager::gm) GameManager::gm->paused = false;
}

void SceneLoadingManager::Start() {
    StartCoroutine(LoadAsync(newSceneName));
}

void SceneLoadingManager::Update() {
    if (progressBar && operation) progressBar->SetValue(operation->progress);
}

void SceneLoadingManager::StartOperation(const std::string& sceneName) {
    Application::backgroundLoadingPriority = LoadingPriority::High;
    operation = world().scenes().LoadSceneAsync(sceneName, LoadMode::Additive);
    operation->allowSceneActivation = false;
}

// The name is taken by value so that the coroutine keeps its own copy across the waits, whatever
// happens to newSceneName meanwhile.
Co SceneLoadingManager::LoadAsync(std::string sceneName) {
    StartOperation(sceneName);
    // Progress holds at 0.9 until activation is allowed, so waiting for 1 here would never end.
    co_await WaitUntil([this] { return operation->progress >= 0.9f; });
    operation->allowSceneActivation = true;
    loading = true;
    co_await WaitUntil([this] { return operation->isDone; });
    // A finished operation does not prove that the scene exists, so its presence is tested
    // separately.
    if (!world().scenes().GetSceneByName(sceneName)) {
        GiveUp(sceneName);
        co_return;
    }
    co_await WaitUntil([] { return *loaded; });
    world().scenes().SetActiveScene(sceneName);
    world().scenes().UnloadSceneAsync(kLoadingScene);
    // Reset for the next change: if it stayed true, the next LoadAsync would pass its wait at once
    // and uncover a scene that is not ready.
    loaded = false;
    changingScene = false;
}

void SceneLoadingManager::GiveUp(const std::string& sceneName) {
    loading = false;
    // Leaving the main menu out of this branch keeps a failing menu from requesting itself again
    // and again.
    if (sceneName != kMainMenu && world().scenes().CanLoad(kMainMenu)) {
        Log::Warning("Scene \"" + sceneName + "\" cannot be loaded; back to the main menu");
        LoadScene(kMainMenu);
        return;
    }
    Log::Warning("Scene \"" + sceneName +
                 "\" cannot be loaded and there is no main menu to go "
                 "back to; the game quits");
    Application::Quit(1);
}

void SceneLoadingManager::Reflect(Reflector& r) {
    r.Field("loading", *loading);
    r.Field("loaded", *loaded);
    r.Field("newSceneName", *newSceneName);
    r.Field("changingScene", *changingScene);
    r.Field("progressBar", progressBar);
    float progress = operation ? operation->progress : 0.f;
    r.Field("progress", progress);
}

}  // namespace vh
