#pragma once
// Puts one sampled track value on its target object.
#include "engine/anim/animation_clip.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

void ApplyTrack(GameObject& target, const AnimationTrack& track, Vec2 value);

}  // namespace vh
