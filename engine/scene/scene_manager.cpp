/*
 * Queues scene loads and unloads and carries them out in ProcessOperations, which the world calls
 * near the end of its frame. Each queued entry shares an AsyncOperation with the caller, who reads
 * progress from it and can hold activation. Advance takes a load from parse to Activate, which
 * unloads the old scenes in Single mode, builds the new roots, hands them to the world to wake,
 * and then tells the listeners.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace vh {

SceneManager::~SceneManager() {
    // Background parses hold a raw pointer to the source, so none may still be running once this
    // manager is gone.
    for (auto& p : pending_)
        if (p.parse.valid()) p.parse.wait();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    pending_.push_back({Pending::Load, mode, op, {}, false});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadMode mode) {
    auto op = LoadScene(name, mode);
    if (source_) {
        const SceneSource* source = source_;
        pending_.back().parse =
            std::async(std::launch::async, [source, name] { return source->Parse(name); }).share();
    }
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    pending_.push_back({Pending::Unload, LoadMode::Single, op, {}, false});
    return op;
}

bool SceneManager::SetActiveScene(const std::string& name) {
    Scene* s = GetSceneByName(name);
    if (!s) return false;
    active_ = s;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name() == name && !s->unloading_) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (!s->unloading_) out.push_back(s.get());
    return out;
}

bool SceneManager::CanLoad(const std::string& name) const {
    return source_ && source_->Exists(name);
}

int SceneManager::SubscribeLoaded(LoadedCallback callback) {
    listeners_.emplace_back(nextListener_, std::move(callback));
    return nextListener_++;
}

void SceneManager::UnsubscribeLoaded(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void SceneManager::ProcessOperations() {
    // Handlers run by an activation may queue more operations; those wait a frame.
    size_t count = pending_.size();
    // Results are kept by index and unfinished entries are kept in order, so a load held before
    // activation does not block those behind it.
    std::vector<bool> finished(count, false);
    for (size_t i = 0; i < count; ++i) finished[i] = Advance(pending_[i]);
    std::vector<Pending> remaining;
    for (size_t i = 0; i < pending_.size(); ++i)
        if (i >= count || !finished[i]) remaining.push_back(std::move(pending_[i]));
    pending_ = std::move(remaining);
}

bool SceneManager::Advance(Pending& p) {
    if (p.kind == Pending::Unload) {
        if (Scene* s = GetSceneByName(p.op->sceneName)) Unload(*s);
        p.op->progress = 1;
        p.op->isDone = true;
        return true;
    }
    if (!p.parsed) {
        // A LoadScene entry has no background parse, so it is parsed here on the calling thread
        // and wrapped in a ready future; both kinds then share the code below.
        if (!p.parse.valid() && source_) {
            const SceneSource* source = source_;
            std::string name = p.op->sceneName;
            std::promise<std::shared_ptr<const void>> now;
            now.set_value(source->Parse(name));
            p.parse = now.get_future().share();
        }
        if (!p.parse.valid()) {
            Log::Warning("No scene source to load \"" + p.op->sceneName + "\" from");
            p.op->isDone = true;
            return true;
        }
        // Deterministic runs go on to the blocking wait below; otherwise an unfinished parse is
        // polled again on the next call.
        bool ready = deterministic_ ||
                     p.parse.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!ready) return false;
        p.parse.wait();
        p.parsed = true;
        p.op->progress = 0.9f;
    }
    // A held load stays parsed at 0.9 and comes back here on each call until the flag is set.
    if (!p.op->allowSceneActivation) return false;
    Activate(p);
    p.op->progress = 1;
    p.op->isDone = true;
    return true;
}

void SceneManager::Activate(Pending& p) {
    std::shared_ptr<const void> data = p.parse.get();
    if (p.mode == LoadMode::Single) {
        while (!scenes_.empty()) Unload(*scenes_.back());
    }
    if (!data) return;  // the source logged why
    if (beforeActivation_) beforeActivation_(p.op->sceneName);
    auto roots = source_->Build(data, p.op->sceneName, world_);
    scenes_.push_back(std::make_unique<Scene>(world_, p.op->sceneName));
    Scene& scene = *scenes_.back();
    // Set before AdoptRoots, because Awake handlers that create parentless objects place them in
    // the active scene.
    if (p.mode == LoadMode::Single || !active_) active_ = &scene;
    world_.AdoptRoots(scene, std::move(roots));
    scene.loaded_ = true;
    NotifyLoaded(scene, p.mode);
}

void SceneManager::Unload(Scene& scene) {
    // Hides the scene from GetSceneByName and LoadedScenes while its OnDisable and OnDestroy
    // handlers run.
    scene.unloading_ = true;
    while (!scene.roots_.empty()) world_.DestroyNow(*scene.roots_.back());
    if (active_ == &scene) active_ = nullptr;
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    // The oldest remaining scene takes over when the active one goes.
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void SceneManager::DestroyAll() {
    while (!scenes_.empty()) Unload(*scenes_.back());
}

void SceneManager::NotifyLoaded(Scene& scene, LoadMode mode) {
    // Iterates a copy, since callbacks may subscribe or unsubscribe; a listener added now first
    // hears the next load, and one removed by an earlier callback is skipped.
    auto listeners = listeners_;
    for (auto& [id, callback] : listeners) {
        bool stillSubscribed = std::any_of(listeners_.begin(), listeners_.end(),
                                           [id = id](const auto& l) { return l.first == id; });
        if (stillSubscribed) callback(scene, mode);
    }
}

}  // namespace vh
