/*
 * Reaches an object's transform and world through the owner pointer, and pairs a behaviour's
 * OnEnable and OnDisable calls as its enabled flag changes.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace vh {

Transform& Component::transform() const {
    return owner_->transform;
}
World& Component::world() const {
    return owner_->world();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && !dying_ && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before waking, or on an inactive object, only the flag is recorded.
    if (!awake_ || !gameObject().activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the call, so an OnEnable that disables its own behaviour still gets the
        // matching OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

CoHandle Behaviour::StartCoroutine(Co sequence) {
    // An inactive object cannot run sequences; the sequence is dropped.
    if (!gameObject().activeInHierarchy() || dying_) return {};
    return world().coroutines.Start(*this, std::move(sequence));
}

void Behaviour::StopCoroutine(CoHandle handle) {
    if (handle) world().coroutines.Stop(handle);
}

}  // namespace vh
