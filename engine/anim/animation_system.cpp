#include "engine/anim/animation_system.hpp"

#include <vector>

#include "engine/anim/animator.hpp"

namespace vh {

void AnimationSystem::Animate(float gameDelta) {
    std::vector<Animator*> animators;
    world_.ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.roots()) root->GetComponentsInChildren(animators);
    });
    const float realDelta = world_.time.unscaledDeltaTime;
    for (Animator* a : animators) {
        // An earlier animator may have switched this one's object off.
        if (!a->IsActiveAndEnabled()) continue;
        float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta;
        if (dt > 0) a->Step(dt);
    }
}

}  // namespace vh
