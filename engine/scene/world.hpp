#pragma once
// One running game: scenes, objects, time, input and timed sequences, and the frame
// loop that calls every behaviour at its fixed moments.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/coroutine_scheduler.hpp"
#include "engine/scene/frame_list.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"

namespace vh {

class SceneManager;

// Hooks that the engine's modules (physics, animation, rendering) plug into the frame.
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void PhysicsStep(float /*dt*/) {}  // one world step, then deliver its events
    virtual void Animate(float /*gameDelta*/) {}
    virtual void Render() {}
    // Objects are about to be deleted: drop whatever points at them.
    virtual void ObjectDestroyed(GameObject&) {}
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame is running; the game reaches it through this.
    static World& Current();
    static World* CurrentOrNull();
    void MakeCurrent();

    // Destroys every object of every scene, the persistent ones too (handlers run).
    void Clear();

    // One frame of realDelta seconds, in the engine's fixed order.
    void Frame(float realDelta);

    // The clocks with the game time not yet taken by a physics step: taken and put back,
    // so that a replay's frames fall on the same steps as the recorded ones. Putting them
    // back keeps the frame count, and what waits for seconds keeps the time it had left.
    struct Clocks {
        Time time;
        double physicsAccumulator = 0;
    };
    Clocks clocks() const { return {time, physicsAccumulator_}; }
    void SetClocks(const Clocks& clocks);

    Time time;
    Input input;
    CoroutineScheduler coroutines{time};
    SceneManager& scenes() { return *scenes_; }

    // Creates a live object in the active scene (or under parent). Components added to
    // it afterwards get their creation handler at once.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Puts a detached tree (built from a template) into the world under parent, or as a
    // root of the active scene, and runs its creation handlers.
    GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent);
    void AdoptRoots(Scene& scene, std::vector<std::unique_ptr<GameObject>> roots);

    // Removes the object (with its children) or component at the end of this frame, or
    // after delaySeconds of game time.
    void Destroy(Object* object, float delaySeconds = 0);
    // Moves a root object into the scene that outlives scene loads.
    void DontDestroyOnLoad(GameObject& object);
    Scene& PersistentScene() { return *persistent_; }

    // Active objects of every loaded scene.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindComponent() const;

    void AddSystem(WorldSystem* system) { systems_.push_back(system); }
    // The plugged-in system of that type (the physics world, the renderer, ...), if any.
    template <class T>
    T* GetSystem() const {
        for (WorldSystem* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    void RemoveSystem(WorldSystem* system) { std::erase(systems_, system); }
    const std::vector<WorldSystem*>& systems() const { return systems_; }

    // The active and enabled behaviours of type T that keep themselves listed (see
    // frame_list.hpp). The list lives as long as the world.
    template <class T>
    FrameList& FrameListOf() {
        return frameLists_[std::type_index(typeid(T))];
    }

    // Called by objects as their state changes.
    void Register(Behaviour& behaviour);
    void ActivateTree(GameObject& root);
    void DeactivateTree(GameObject& root);
    void ForEachLoadedScene(const std::function<void(Scene&)>& fn) const;
    void DestroyNow(GameObject& object);  // scene unload

    size_t BehaviourCount() const { return behaviours_.size() + pending_.size(); }

  private:
    // The per-frame handlers, each with the behaviours that override it.
    enum FrameHandler { kFixedUpdate, kUpdate, kLateUpdate, kFrameHandlers };

    void RunPhysicsSteps();
    void RunStarts();
    void RunUpdates(FrameHandler handler);
    void MergePending();
    void ForgetDying();
    void ProcessDelayedDestroys();
    void FlushDestroyed();
    void CollectBehaviours(GameObject& o, std::vector<Behaviour*>& out, bool onlyActive);
    void MarkDestroyed(GameObject& o);
    void MakeLive(GameObject& o, Scene& scene);
    void RunCreationHandlers(std::vector<Behaviour*>& list);

    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scene> persistent_;
    // Each sorted by (order, creation): every behaviour, those not started yet, and those
    // with each per-frame handler.
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> unstarted_;
    std::vector<Behaviour*> handlers_[kFrameHandlers];
    std::vector<Behaviour*> pending_;  // registered since the last merge
    std::unordered_map<std::type_index, FrameList> frameLists_;
    std::vector<WorldSystem*> systems_;
    struct DelayedDestroy {
        Ref<Object> object;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<Ref<Object>> toDestroy_;
    unsigned long long nextSequence_ = 1;
    double physicsAccumulator_ = 0;
    bool anyDying_ = false;
};

template <class T>
T* World::FindComponent() const {
    T* found = nullptr;
    ForEachLoadedScene([&](Scene& s) {
        for (const auto& root : s.roots()) {
            if (!found) found = root->GetComponentInChildren<T>();
        }
    });
    return found;
}

}  // namespace vh
