#pragma once
// Scene changes of one world: replace all scenes, add one in the background with its
// activation held, set the active scene, remove a scene, and tell listeners after
// each load. Operations take effect at the end of a frame.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace vh {

class World;

enum class LoadMode { Single, Additive };

// Where scenes come from. Parse may run off the main thread; Build runs on it.
class SceneSource {
  public:
    virtual ~SceneSource() = default;
    virtual bool Exists(const std::string& name) const = 0;
    virtual std::shared_ptr<const void> Parse(const std::string& name) const = 0;
    virtual std::vector<std::unique_ptr<GameObject>> Build(const std::shared_ptr<const void>& data,
                                                           const std::string& name,
                                                           World& world) const = 0;
};

struct AsyncOperation {
    std::string sceneName;
    float progress = 0;  // stops at 0.9 while activation is held
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
  public:
    using LoadedCallback = std::function<void(Scene&, LoadMode)>;

    explicit SceneManager(World& world) : world_(world) {}
    ~SceneManager();

    void SetSource(const SceneSource* source) { source_ = source; }
    // Headless runs wait for each background parse so that every run is the same.
    void SetDeterministic(bool deterministic) { deterministic_ = deterministic; }

    std::shared_ptr<AsyncOperation> LoadScene(const std::string& name,
                                              LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadMode mode = LoadMode::Additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    bool SetActiveScene(const std::string& name);
    Scene* GetActiveScene() const { return active_; }
    Scene* GetSceneByName(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;
    bool CanLoad(const std::string& name) const;

    // Called with a scene's name just before its objects are built and woken, at the end
    // of the frame that activates it (a replay lines its clocks up there). One at a time.
    void SetBeforeActivation(std::function<void(const std::string&)> hook) {
        beforeActivation_ = std::move(hook);
    }

    int SubscribeLoaded(LoadedCallback callback);
    void UnsubscribeLoaded(int id);

    // End of frame: advance background loads and apply queued changes.
    void ProcessOperations();
    void DestroyAll();

  private:
    struct Pending {
        enum Kind { Load, Unload } kind;
        LoadMode mode;
        std::shared_ptr<AsyncOperation> op;
        std::shared_future<std::shared_ptr<const void>> parse;
        bool parsed = false;
    };
    bool Advance(Pending& p);
    void Activate(Pending& p);
    void Unload(Scene& scene);
    void NotifyLoaded(Scene& scene, LoadMode mode);

    World& world_;
    const SceneSource* source_ = nullptr;
    bool deterministic_ = false;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<std::pair<int, LoadedCallback>> listeners_;
    int nextListener_ = 1;
    std::function<void(const std::string&)> beforeActivation_;
};

}  // namespace vh
