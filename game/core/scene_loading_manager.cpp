#include "game/core/scene_loading_manager.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

bool SceneLoadingManager::loading = false;
bool SceneLoadingManager::loaded = false;
std::string SceneLoadingManager::newSceneName;
bool SceneLoadingManager::changingScene = false;

void SceneLoadingManager::LoadScene(const std::string& name) {
    World& world = World::Current();
    Application::backgroundLoadingPriority = LoadingPriority::High;
    world.scenes().LoadScene("LoadingScene", LoadMode::Single);
    newSceneName = name;
    changingScene = true;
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

Co SceneLoadingManager::LoadAsync(std::string sceneName) {
    StartOperation(sceneName);
    co_await WaitUntil([this] { return operation->progress >= 0.9f; });
    operation->allowSceneActivation = true;
    loading = true;
    co_await WaitUntil([this] { return operation->isDone; });
    co_await WaitUntil([] { return loaded; });
    world().scenes().SetActiveScene(sceneName);
    world().scenes().UnloadSceneAsync("LoadingScene");
    loaded = false;
    changingScene = false;
}

void SceneLoadingManager::Reflect(Reflector& r) {
    r.Field("loading", loading);
    r.Field("loaded", loaded);
    r.Field("newSceneName", newSceneName);
    r.Field("changingScene", changingScene);
    r.Field("progressBar", progressBar);
    float progress = operation ? operation->progress : 0.f;
    r.Field("progress", progress);
}

}  // namespace vh
