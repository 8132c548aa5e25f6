/*
 * Finds parameters by name, the first match winning and -1 meaning none, and gives state lengths
 * above zero so callers can divide by them.
 */
#include "engine/anim/animator_controller.hpp"

namespace vh {

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return int(i);
    return -1;
}

float AnimatorController::LengthOf(const AnimatorState& state) const {
    const AnimationClip* clip = ClipOf(state);
    return clip && clip->length > 0 ? clip->length : 1.0f;
}

}  // namespace vh
