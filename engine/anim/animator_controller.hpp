#pragma once
// An animator's state machine as read from anims/<name>.json: parameters, clips and
// layers of states joined by transitions. Shared read-only by every animator using it.
//
//   {"parameters": [{"name": "GameOver", "type": "bool"}, {"name": "AddTry", "type": "trigger"}],
//    "clips": [{"name": "Pop", "tracks": [{"path": "Tries", "property": "scale",
//               "interpolation": "smooth", "keys": [[0, 1], [0.2, 1.3], [0.4, 1]]}]}],
//    "layers": [{"name": "Base", "defaultState": "Idle",
//                "states": [{"name": "Idle"}, {"name": "AddTry", "clip": "Pop"}],
//                "transitions": [
//                  {"from": "Any State", "to": "AddTry", "conditions": [{"parameter": "AddTry"}]},
//                  {"from": "AddTry", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}
//
// Track properties: position, scale, rotation, alpha, active. A key is [time, value] or
// [time, x, y]; a one-value scale key is uniform; active keys take true/false.
// A condition is {"parameter": name, "is": bool} ("is" defaults to true; triggers only
// test true). Transitions: duration in seconds, exitTime in normalized time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace vh {

enum class ParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    bool value = true;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // seconds of cross-fade
    // Any-state transitions only: may it restart the state that is already playing?
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into the controller's clips, -1 = none
    float speed = 1;
    bool loop = false;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // in the order they are tested
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;

    int FindParameter(const std::string& parameterName) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const {
        return state.clip >= 0 ? &clips[state.clip] : nullptr;
    }
    // Seconds one play of the state lasts; a state without a clip (or with a pose clip of
    // length 0) counts as one second, so its normalized time still advances.
    float LengthOf(const AnimatorState& state) const;
};

// The controller anims/<name>.json, read once and shared. Absent when the file is missing
// or broken; the caller says which animator wanted it. Problems inside a readable file
// (an unknown state or parameter) are logged and that element is left out.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& name,
                                                                 std::string* error);
// The same from the file's text (no cache).
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text,
                                                                  const std::string& name,
                                                                  std::string* error);

}  // namespace vh
