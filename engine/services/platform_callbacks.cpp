/*
 * Queues callbacks with the frame they were posted in and runs them from Update in a later one.
 */
#include "engine/services/platform_callbacks.hpp"

#include "engine/scene/world.hpp"

namespace vh {

Ref<PlatformCallbacks> PlatformCallbacks::current_;

void PlatformCallbacks::Post(std::function<void()> callback) {
    World& world = World::Current();
    // The first post in each world creates the object that runs the queue.
    if (!current_ || &current_->world() != &world) {
        GameObject* go = world.CreateObject("PlatformCallbacks");
        world.DontDestroyOnLoad(*go);
        current_ = go->AddComponent<PlatformCallbacks>();
    }
    current_->pending_.push_back({world.time.frameCount, std::move(callback)});
}

void PlatformCallbacks::Update() {
    const long long frame = world().time.frameCount;
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        // Posted in frame 10, a callback runs in frame 11 at the earliest, even if Update comes
        // later in frame 10.
        if (p.postedIn >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    // A callback may post again; that one waits for the next frame.
    for (Pending& p : due) p.callback();
}

}  // namespace vh
