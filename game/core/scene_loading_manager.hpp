#pragma once
// The scene loader. Every scene change goes through LoadScene: the loading scene replaces
// all scenes, then its own loader adds the requested scene behind it, holds activation
// at 0.9, waits for the new scene's controller to report ready through the `loaded`
// flag, and removes the loading scene.
// A scene that is not in the build is never asked for: the game stays where it is. A
// scene that fails to load (missing or broken file) sends the game back to the main menu;
// when the main menu itself fails, the game quits with exit code 1.
// The pictures of the loading scene and of the scene asked for are handed to the renderer
// to decode ahead as soon as the change is asked for, or earlier (PrefetchPictures).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/process_wide.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/loading_bar.hpp"

namespace vh {

class SceneLoadingManager : public Behaviour {
  public:
    // A scene requested through LoadScene is being activated and has not reported ready.
    static ProcessWide<bool> loading;
    // The new scene's controller reports ready.
    static ProcessWide<bool> loaded;
    static ProcessWide<std::string> newSceneName;
    // From a LoadScene call until its scene is shown and the loading scene has gone.
    static ProcessWide<bool> changingScene;

    std::shared_ptr<AsyncOperation> operation;
    Ref<LoadingBar> progressBar;  // the loading screen's bar, if it has one

    static void LoadScene(const std::string& name);
    // Asks the renderer to decode the pictures of the loading scene, of scene `name` and
    // those more() names (once per moreKey) before they are drawn: a scene that comes
    // next, known ahead.
    static void PrefetchPictures(const std::string& name, const std::string& moreKey = "",
                                 const std::function<std::vector<std::string>()>& more = nullptr);

    void Start() override;
    void Update() override;
    Co LoadAsync(std::string sceneName);
    void StartOperation(const std::string& sceneName);
    void Reflect(Reflector& r) override;

  private:
    void GiveUp(const std::string& sceneName);
};

}  // namespace vh
