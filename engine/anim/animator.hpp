#pragma once
// State machine from data (anims/<controller>.json, format in animator_controller.hpp):
// bool and trigger parameters, layers of states with clips, transitions. The animation
// system advances every enabled animator once per frame, after the timed sequences; a
// disabled animator (or one on an inactive object) keeps its state and pose.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

struct AnimatorController;
struct AnimatorLayer;
struct AnimatorTransition;
struct AnimationTrack;

enum class AnimatorUpdateMode {
    Normal,        // game time: stands still while the game is paused
    UnscaledTime,  // real time: interface that must move while paused (popups)
};

class Animator : public Behaviour {
  public:
    std::string controller;  // asset name under anims/; a missing one logs once, then idles
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Triggers stay set until a transition uses them (or ResetTrigger).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // State of the first (or given) layer and how far its clip has played (1 = once; a
    // looping state keeps counting). During a cross-fade this is still the state being
    // left; the new one becomes current when the fade ends. "" and 0 for a missing layer.
    std::string CurrentStateName(int layer = 0) const;
    float CurrentNormalizedTime(int layer = 0) const;
    bool IsInState(const std::string& state, int layer = 0) const {
        return CurrentStateName(layer) == state;
    }
    bool HasController() const { return Controller() != nullptr; }

    // Advances every layer by dt seconds, takes at most one transition per layer, and
    // puts the clips' values on the objects. Called by AnimationSystem.
    void Step(float dt);

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct LayerRun {
        int state = 0;
        float time = 0;  // seconds into the state, times its speed
        float previousTime = 0;
        int next = -1;  // state being faded in, -1 = none
        float nextTime = 0;
        float fadeElapsed = 0;
        float fadeDuration = 0;
    };

    const AnimatorController* Controller() const;  // loads on first use
    int ParameterIndex(const std::string& name) const;
    void StepLayer(const AnimatorLayer& layer, LayerRun& run, float dt);
    const AnimatorTransition* FindTransition(const AnimatorLayer& layer, const LayerRun& run) const;
    bool ExitTimeReached(const AnimatorLayer& layer, const LayerRun& run, float exitTime) const;
    void Take(const AnimatorTransition& transition, LayerRun& run);
    void ApplyLayer(const AnimatorLayer& layer, const LayerRun& run);
    void Apply(const AnimationTrack& track, const std::string& clip, Vec2 value);
    void WarnOnce(const std::string& text) const;

    mutable std::shared_ptr<const AnimatorController> controller_;
    mutable std::string loadedName_;
    mutable bool loadFailed_ = false;
    mutable std::vector<char> values_;  // per parameter: bool value, or trigger set
    mutable std::vector<LayerRun> layers_;
    mutable std::set<std::string> warned_;
};

}  // namespace vh
