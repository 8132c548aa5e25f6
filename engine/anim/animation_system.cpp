#include "engine/anim/animation_system.hpp"

#include "engine/anim/animator.hpp"

namespace vh {

void AnimationSystem::Animate(float gameDelta) {
    world_.FrameListOf<Animator>().Snapshot(running_);
    const float realDelta = world_.time.unscaledDeltaTime;
    for (Animator* a : running_) {
        // An earlier animator may have switched this one's object off.
        if (!a->IsActiveAndEnabled()) continue;
        float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta;
        if (dt > 0) a->Step(dt);
    }
}

}  // namespace vh
