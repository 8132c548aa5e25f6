/*
 * Runs the frame of a world and the life cycle of its objects and behaviours. Objects enter
 * through Adopt or AdoptRoots, which register their behaviours in pending_ and run Awake and
 * OnEnable. RunStarts merges pending_ into lists sorted by execution order, and RunUpdates walks
 * those lists to call the frame handlers. Destroy only queues an object; FlushDestroyed deletes it
 * near the end of Frame, while Clear and scene unloading go straight to DestroyNow. The lists hold
 * raw pointers, so dying behaviours are taken out of them before their memory is freed.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "engine/scene/scene_manager.hpp"

namespace vh {
namespace {
World* g_current = nullptr;

// Lower execution order runs first and creation order breaks ties: of two behaviours with order 0
// and sequences 4 and 7, the one with 4 goes first.
bool RunsBefore(const Behaviour* a, const Behaviour* b) {
    return a->ExecutionOrder() != b->ExecutionOrder()
               ? a->ExecutionOrder() < b->ExecutionOrder()
               : a->CreationSequence() < b->CreationSequence();
}

// Entry h picks the behaviours for handlers_[h], so this order must match the values of
// FrameHandler.
constexpr unsigned kHandlerHooks[] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};

// Both sorted; list stays sorted.
void MergeInto(std::vector<Behaviour*>& list, const std::vector<Behaviour*>& added) {
    if (added.empty()) return;
    std::vector<Behaviour*> merged;
    merged.reserve(list.size() + added.size());
    std::merge(list.begin(), list.end(), added.begin(), added.end(), std::back_inserter(merged),
               RunsBefore);
    list.swap(merged);
}
}  // namespace

World::World()
    : scenes_(std::make_unique<SceneManager>(*this)),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    // The persistent scene is held here and not by the scene manager, so a Single load does not
    // unload it.
    persistent_->loaded_ = true;
    if (!g_current) g_current = this;
}

World::~World() {
    // Runs in the destructor body because OnDisable and OnDestroy handlers still need the
    // coroutines, systems and scenes that are destroyed afterwards.
    Clear();
    if (g_current == this) g_current = nullptr;
}

void World::Clear() {
    scenes_->DestroyAll();
    while (!persistent_->roots_.empty()) DestroyNow(*persistent_->roots_.back());
}

World& World::Current() {
    return *g_current;
}
World* World::CurrentOrNull() {
    return g_current;
}
void World::MakeCurrent() {
    g_current = this;
}

void World::Frame(float realDelta) {
    MakeCurrent();
    ++time.frameCount;
    time.unscaledDeltaTime = realDelta;
    // With timeScale 0.5 a real delta of 0.02 s advances game time by 0.01 s.
    time.deltaTime = realDelta * time.timeScale;
    time.realtime += realDelta;
    time.time += time.deltaTime;

    RunPhysicsSteps();
    // Starts come after physics, so a new behaviour gets Start and its first Update in this frame
    // but no FixedUpdate before the next one.
    RunStarts();
    RunUpdates(kUpdate);
    coroutines.ResumeFrameWaits();
    for (WorldSystem* s : systems_) s->Animate(time.deltaTime);
    RunUpdates(kLateUpdate);
    for (WorldSystem* s : systems_) s->Render();

    coroutines.ResumeEndOfFrame();
    // Expired delays are moved to the destroy queue first, so the flush on the next line deletes
    // them in this same frame.
    ProcessDelayedDestroys();
    FlushDestroyed();
    scenes_->ProcessOperations();
    // Comes last so that handlers woken by a scene activation still see this frame's input.
    input.EndFrame();
}

void World::SetClocks(const Clocks& clocks) {
    // Must be taken before time is overwritten. Shifting the deadlines keeps the remaining delay:
    // a destroy due at 12 when the time is 10 becomes due at 102 if the clock jumps to 100.
    const double gameShift = clocks.time.time - time.time;
    coroutines.ShiftWaits(gameShift, clocks.time.realtime - time.realtime);
    for (auto& d : delayed_) d.at += gameShift;
    // The frame count stays: waits count frames from the frame they began in.
    const long long frames = time.frameCount;
    time = clocks.time;
    time.frameCount = frames;
    physicsAccumulator_ = clocks.physicsAccumulator;
}

void World::RunPhysicsSteps() {
    // Carries the unused part of a step to later frames: with a step of 0.02, a frame of 0.05 s
    // runs two steps and leaves about 0.01.
    physicsAccumulator_ += static_cast<double>(time.deltaTime);
    const double step = time.fixedDeltaTime;
    // A long hitch runs at most this many steps; the rest of the time is dropped.
    constexpr int kMaxStepsPerFrame = 8;
    int steps = 0;
    float frameDelta = time.deltaTime;
    // The small tolerance lets a sum that rounding left just under a full step still count. A step
    // of zero must be kept out, as it would pass the comparison without using up any time.
    while (step > 0 && physicsAccumulator_ + 1e-9 >= step && steps < kMaxStepsPerFrame) {
        physicsAccumulator_ -= step;
        ++steps;
        time.inFixedStep = true;
        // Handlers that read deltaTime see the step length during physics; the frame's own value
        // is put back after the loop for Update and the rest.
        time.deltaTime = time.fixedDeltaTime;
        time.fixedTime += step;
        RunUpdates(kFixedUpdate);
        for (WorldSystem* s : systems_) s->PhysicsStep(time.fixedDeltaTime);
        time.inFixedStep = false;
    }
    // For example, a frame of 1 s with a step of 0.02 runs 8 steps (0.16 s) and drops about 0.84
    // s, so the next frame does not start with a backlog.
    if (steps == kMaxStepsPerFrame) physicsAccumulator_ = 0;
    time.deltaTime = frameDelta;
}

void World::MergePending() {
    if (pending_.empty()) return;
    std::vector<Behaviour*> added;
    // Register touches only pending_, so objects created inside an Update do not change the list
    // RunUpdates is walking; they join the lists here.
    added.swap(pending_);
    std::erase_if(added, [](Behaviour* b) { return b->dying_; });
    std::stable_sort(added.begin(), added.end(), RunsBefore);
    MergeInto(behaviours_, added);
    MergeInto(unstarted_, added);
    for (int h = 0; h < kFrameHandlers; ++h) {
        std::vector<Behaviour*> withHandler;
        // Filtering a sorted list keeps its order, which MergeInto relies on.
        std::copy_if(added.begin(), added.end(), std::back_inserter(withHandler),
                     [&](Behaviour* b) { return b->hooks_ & kHandlerHooks[h]; });
        MergeInto(handlers_[h], withHandler);
    }
}

// Callers set dying_ first and call this before deleting, or the lists would keep pointers to
// freed behaviours.
void World::ForgetDying() {
    auto dying = [](Behaviour* b) { return b->dying_; };
    std::erase_if(behaviours_, dying);
    std::erase_if(unstarted_, dying);
    for (auto& list : handlers_) std::erase_if(list, dying);
    std::erase_if(pending_, dying);
}

void World::RunStarts() {
    // A Start that creates objects gets their Start in this frame too.
    for (int round = 0; round < 16; ++round) {
        // If Starts keep creating objects, the round limit ends the loop and the rest wait in
        // unstarted_ or pending_ for the next frame.
        MergePending();
        bool any = false;
        for (size_t i = 0; i < unstarted_.size(); ++i) {
            Behaviour* b = unstarted_[i];
            // Inactive or disabled behaviours stay in unstarted_, so their Start comes in the
            // first frame that finds them active.
            if (b->started_ || !b->awake_ || !b->IsActiveAndEnabled()) continue;
            // Set even when there is no Start hook, because RunUpdates skips whatever is not
            // started.
            b->started_ = true;
            any = true;
            if (b->hooks_ & kHookStart) b->Start();
        }
        if (any) std::erase_if(unstarted_, [](Behaviour* b) { return b->started_; });
        if (!any && pending_.empty()) break;
    }
}

void World::RunUpdates(FrameHandler handler) {
    const std::vector<Behaviour*>& list = handlers_[handler];
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        // Tested right before each call, so a behaviour disabled by an earlier handler is already
        // skipped in this pass.
        if (!b->started_ || !b->IsActiveAndEnabled()) continue;
        switch (handler) {
            case kUpdate:
                b->Update();
                break;
            case kFixedUpdate:
                b->FixedUpdate();
                break;
            case kLateUpdate:
                b->LateUpdate();
                break;
            default:
                break;
        }
    }
}

void World::Register(Behaviour& b) {
    // Sequence 0 means not yet registered; a second call would otherwise put the behaviour into
    // the lists twice.
    if (b.sequence_ != 0) return;
    b.sequence_ = nextSequence_++;
    pending_.push_back(&b);
}

void World::CollectBehaviours(GameObject& o, std::vector<Behaviour*>& out, bool onlyActive) {
    // An inactive object cuts off its whole subtree. Otherwise the result is in tree order, an
    // object's own behaviours before those of its children.
    if (onlyActive && !o.activeInHierarchy_) return;
    for (auto& c : o.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (auto& child : o.children_) CollectBehaviours(*child, out, onlyActive);
}

void World::ActivateTree(GameObject& root) {
    std::vector<Behaviour*> list;
    CollectBehaviours(root, list, true);
    RunCreationHandlers(list);
}

// Awake (once) and OnEnable, in execution order; a handler may deactivate or destroy
// what comes after it, so each is checked again just before its call.
void World::RunCreationHandlers(std::vector<Behaviour*>& list) {
    std::stable_sort(list.begin(), list.end(), RunsBefore);
    // Weak references, because a handler may lead to the deletion of behaviours later in the list;
    // those then read as null.
    std::vector<Ref<Behaviour>> refs(list.begin(), list.end());
    for (auto& ref : refs) {
        if (Behaviour* b = ref.get();
            b && !b->awake_ && !b->dying_ && b->gameObject().activeInHierarchy()) {
            // Set before the call, so an activation triggered from inside Awake does not call
            // Awake again.
            b->awake_ = true;
            b->Awake();
        }
        // The reference is read again because Awake may have disabled, deactivated or deleted this
        // behaviour.
        if (Behaviour* b = ref.get(); b && b->awake_ && b->enabled_ && !b->enabledCalled_ &&
                                      !b->dying_ && b->gameObject().activeInHierarchy()) {
            b->enabledCalled_ = true;
            b->OnEnable();
        }
    }
}

void World::DeactivateTree(GameObject& root) {
    std::vector<Behaviour*> list;
    CollectBehaviours(root, list, false);
    std::vector<Ref<Behaviour>> refs(list.begin(), list.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.get();
        // Expects activeInHierarchy to be updated already; an object that is active again, perhaps
        // through an earlier OnDisable, is left alone.
        if (!b || b->gameObject().activeInHierarchy()) continue;
        coroutines.StopAll(*b);
        if (b->enabledCalled_) {
            // Cleared so that the next activation calls OnEnable again, while Awake stays a
            // one-time call.
            b->enabledCalled_ = false;
            b->OnDisable();
        }
    }
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    return Adopt(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

void World::MakeLive(GameObject& o, Scene& scene) {
    o.scene_ = &scene;
    o.live_ = true;
    // Registering an object's components before its children gives parents lower sequence numbers,
    // so at equal execution order a parent runs before its children.
    for (auto& c : o.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Register(*b);
    for (auto& child : o.children_) MakeLive(*child, scene);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
    GameObject* root = tree.get();
    Scene* scene = parent ? parent->scene_ : scenes_->GetActiveScene();
    // Without a parent or an active scene, the object goes to the persistent scene.
    if (!scene) scene = persistent_.get();
    root->parent_ = parent;
    MakeLive(*root, *scene);
    if (parent)
        parent->children_.push_back(std::move(tree));
    else
        scene->roots_.push_back(std::move(tree));
    std::vector<GameObject*> changed;
    root->RefreshActiveInHierarchy(changed);
    // The tree is already attached to its owner, so handlers can find it. Awake and OnEnable of
    // active behaviours have run by the time the caller gets the pointer.
    ActivateTree(*root);
    return root;
}

void World::AdoptRoots(Scene& scene, std::vector<std::unique_ptr<GameObject>> roots) {
    // Ownership moves into the scene in the loop, so raw pointers are kept to collect just the new
    // roots afterwards.
    std::vector<GameObject*> added;
    for (auto& r : roots) {
        added.push_back(r.get());
        MakeLive(*r, scene);
        r->parent_ = nullptr;
        std::vector<GameObject*> changed;
        r->RefreshActiveInHierarchy(changed);
        scene.roots_.push_back(std::move(r));
    }
    // Creation handlers of the whole scene run in execution order, before any Start.
    std::vector<Behaviour*> list;
    for (GameObject* r : added) CollectBehaviours(*r, list, true);
    RunCreationHandlers(list);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        // The deadline is in game time, so it does not come nearer while timeScale is 0.
        delayed_.push_back({Ref<Object>(object), time.time + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyed_) return;
        // Marked at once, so a second Destroy adds no duplicate and the tag and name searches stop
        // at this object, leaving out its children too.
        go->destroyed_ = true;
    }
    toDestroy_.push_back(Ref<Object>(object));
}

void World::ProcessDelayedDestroys() {
    if (delayed_.empty()) return;
    std::vector<DelayedDestroy> keep;
    for (auto& d : delayed_) {
        if (!d.object) continue;
        if (time.time >= d.at)
            Destroy(d.object.get());
        else
            keep.push_back(d);
    }
    delayed_.swap(keep);
}

void World::FlushDestroyed() {
    // Goes by index and reads the size each time, because OnDisable and OnDestroy may queue more
    // objects, which are then deleted in this same flush.
    for (size_t i = 0; i < toDestroy_.size(); ++i) {
        Object* o = toDestroy_[i].get();
        // Already deleted, for instance because its owner came earlier in the queue or it was
        // queued twice.
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            DestroyNow(*go);
            continue;
        }
        // The cast relies on the queue holding only game objects and components.
        auto* c = static_cast<Component*>(o);
        GameObject& owner = c->gameObject();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            coroutines.StopAll(*b);
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                b->OnDisable();
            }
            if (b->awake_) b->OnDestroy();
            b->dying_ = true;
            anyDying_ = true;
        }
        // Has to come before the erase below, which deletes the component.
        ForgetDying();
        std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
    }
    toDestroy_.clear();
}

void World::MarkDestroyed(GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->dying_ = true;
    for (auto& child : o.children_) MarkDestroyed(*child);
}

// Works in passes over the whole tree: OnDisable everywhere, then OnDestroy, then notice to the
// systems, and only then deletion. Handlers and systems therefore still find the tree's objects in
// place.
void World::DestroyNow(GameObject& object) {
    std::vector<Behaviour*> list;
    CollectBehaviours(object, list, false);
    std::vector<Ref<Behaviour>> refs(list.begin(), list.end());
    for (auto& ref : refs) {
        if (Behaviour* b = ref.get()) {
            coroutines.StopAll(*b);
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                b->OnDisable();
            }
        }
    }
    for (auto& ref : refs)
        if (Behaviour* b = ref.get(); b && b->awake_ && !b->dying_) {
            // Set before the call, so a nested DestroyNow on the same tree does not call OnDestroy
            // twice.
            b->dying_ = true;
            b->OnDestroy();
        }
    // Also covers behaviours that never woke and so were passed over above; ForgetDying must drop
    // them as well.
    MarkDestroyed(object);
    std::function<void(GameObject&)> notify = [&](GameObject& o) {
        for (WorldSystem* s : systems_) s->ObjectDestroyed(o);
        for (auto& child : o.children_) notify(*child);
    };
    notify(object);
    ForgetDying();

    auto erase = [&](std::vector<std::unique_ptr<GameObject>>& owners) {
        auto it = std::find_if(owners.begin(), owners.end(),
                               [&](const auto& p) { return p.get() == &object; });
        if (it == owners.end()) return false;
        // Taken out of the vector before the erase, so the owner's list is already complete again
        // when the destructors run.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        owners.erase(it);
        return true;  // doomed is deleted here, children with it
    };
    if (object.parent_)
        erase(object.parent_->children_);
    else if (object.scene_ && !erase(object.scene_->roots_))
        erase(persistent_->roots_);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Only roots can change scene, so asking for a child moves the entire tree it belongs to.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    if (!from || from == persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](const auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    from->roots_.erase(it);
    // Only the scene pointers change; the objects stay awake and enabled, and no handlers run.
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = persistent_.get();
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(*moved);
    persistent_->roots_.push_back(std::move(moved));
}

void World::ForEachLoadedScene(const std::function<void(Scene&)>& fn) const {
    for (Scene* s : scenes_->LoadedScenes()) fn(*s);
    // Visited last, so FindWithTag and Find prefer a match in a loaded scene over a persistent
    // one.
    fn(*persistent_);
}

namespace {
void CollectTagged(GameObject& o, std::string_view tag, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy() || o.IsDestroyed()) return;
    if (o.tag == tag) out.push_back(&o);
    for (auto& c : o.children()) CollectTagged(*c, tag, out);
}
}  // namespace

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachLoadedScene([&](Scene& s) {
        for (auto& r : s.roots()) CollectTagged(*r, tag, out);
    });
    return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

GameObject* World::Find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    // "Bar" matches an object at any depth, the first in tree order, while "Canvas/Bar" must start
    // at a root of a scene.
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::function<void(GameObject&)> search = [&](GameObject& o) {
        if (found || !o.activeInHierarchy() || o.IsDestroyed()) return;
        if (!isPath && o.name == nameOrPath) {
            found = &o;
            return;
        }
        for (auto& c : o.children()) search(*c);
    };
    ForEachLoadedScene([&](Scene& s) {
        if (found) return;
        if (isPath) {
            GameObject* g = s.Find(nameOrPath);
            if (g && g->activeInHierarchy()) found = g;
            return;
        }
        for (auto& r : s.roots()) search(*r);
    });
    return found;
}

}  // namespace vh
