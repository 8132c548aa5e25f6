#pragma once
// Waiting on an animation from a timed sequence.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/scene/coroutine.hpp"
#include "engine/scene/object.hpp"

namespace vh {

// Waits until the animator's first layer is in `state`, then until the current state has
// played to `normalizedTime` (1 = once through). An animator that is gone, or has no
// states at all (no controller), ends the wait at once: a missing animation must never
// hold the game up.
Co WaitForAnimatorState(Ref<Animator> animator, std::string state, float normalizedTime);

}  // namespace vh
