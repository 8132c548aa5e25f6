/*
 * Runs a data-driven state machine and writes the resulting poses to the animator's object and its
 * children. Setters only change parameter values, which the next step reads when it tests
 * transitions. A step goes through the layers in order: it moves the clocks, finishes a fade that
 * is due, takes at most one transition and applies the blended tracks. The controller is shared
 * and read-only, while parameter values and layer progress belong to each animator and are indexed
 * in parallel with the controller's lists. Everything that touches those lists first goes through
 * the lazy load, which sizes them.
 */
#include "engine/anim/animator.hpp"

#include <cmath>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/track_target.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {
namespace {

// Seconds into the state's clip for a state time: looping wraps, otherwise it holds the end.
float ClipTime(const AnimatorController& c, const AnimatorState& state, float time) {
    const AnimationClip* clip = c.ClipOf(state);
    // Also keeps fmod below from dividing by zero. With a 2 s clip, time 5 gives 1 when looping
    // and 2 when not.
    if (!clip || clip->length <= 0) return 0;
    if (state.loop) return std::fmod(std::max(time, 0.f), clip->length);
    return std::clamp(time, 0.f, clip->length);
}

}  // namespace

const AnimatorController* Animator::Controller() const {
    // Reloads only when the name differs from the last one tried. The name is recorded before
    // loading, so a failed load is not repeated each frame; a change of name drops all parameter
    // values and layer progress.
    if (controller != loadedName_) {
        loadedName_ = controller;
        loadFailed_ = false;
        controller_.reset();
        layers_.clear();
        values_.clear();
        if (!controller.empty()) {
            std::string why;
            controller_ = LoadAnimatorController(controller, &why);
            loadFailed_ = !controller_;
            if (loadFailed_)
                Log::Warning("Animator on '" + gameObject().Path() + "' cannot use controller '" +
                             controller + "': " + why);
        }
        if (controller_) {
            for (const AnimatorParameter& p : controller_->parameters)
                values_.push_back(p.defaultValue);
            for (const AnimatorLayer& l : controller_->layers) {
                layers_.push_back({});
                layers_.back().state = l.defaultState;
            }
        }
    }
    return controller_.get();
}

void Animator::WarnOnce(const std::string& text) const {
    // Remembered by full text for this animator, so a different message still gets through.
    if (warned_.insert(text).second) Log::Warning(text);
}

// Loads the controller as a side effect, so a result of 0 or more is a valid index into values_.
// Having no controller gives -1 without a warning here.
int Animator::ParameterIndex(const std::string& name) const {
    const AnimatorController* c = Controller();
    if (!c) return -1;
    int index = c->FindParameter(name);
    if (index < 0)
        WarnOnce("Animator on '" + gameObject().Path() + "': controller '" + controller +
                 "' has no parameter '" + name + "'");
    return index;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name); i >= 0) values_[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name); i >= 0) values_[i] = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParameterIndex(name); i >= 0) values_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = ParameterIndex(name);
    return i >= 0 && values_[i];
}

std::string Animator::CurrentStateName(int layer) const {
    const AnimatorController* c = Controller();
    if (!c || layer < 0 || layer >= int(layers_.size())) return {};
    return c->layers[layer].states[layers_[layer].state].name;
}

float Animator::CurrentNormalizedTime(int layer) const {
    const AnimatorController* c = Controller();
    if (!c || layer < 0 || layer >= int(layers_.size())) return 0;
    const LayerRun& run = layers_[layer];
    // run.time already includes the state's speed. A looping 0.4 s clip at time 1 gives 2.5.
    return run.time / c->LengthOf(c->layers[layer].states[run.state]);
}

void Animator::Step(float dt) {
    const AnimatorController* c = Controller();
    if (!c) return;
    for (size_t i = 0; i < c->layers.size(); ++i) StepLayer(c->layers[i], layers_[i], dt);
}

void Animator::StepLayer(const AnimatorLayer& layer, LayerRun& run, float dt) {
    run.previousTime = run.time;
    run.time += dt * layer.states[run.state].speed;
    if (run.next >= 0) {
        run.nextTime += dt * layer.states[run.next].speed;
        run.fadeElapsed += dt;
        if (run.fadeElapsed >= run.fadeDuration) {
            run.state = run.next;
            // The new state carries on from where it got to during the fade. Setting both times
            // equal keeps a looping state from counting an exit time it passed while fading in.
            run.time = run.previousTime = run.nextTime;
            run.next = -1;
        }
    }
    // A fade in progress cannot be interrupted.
    if (run.next < 0) {
        if (const AnimatorTransition* t = FindTransition(layer, run)) {
            // The state being left shows its pose at this time first, so a clip left at its
            // end lands on its last keys rather than on the frame before them.
            ApplyLayer(layer, run);
            Take(*t, run);
        }
    }
    ApplyLayer(layer, run);
}

bool Animator::ExitTimeReached(const AnimatorLayer& layer, const LayerRun& run,
                               float exitTime) const {
    const AnimatorState& state = layer.states[run.state];
    float length = controller_->LengthOf(state);
    // Measured in plays past the exit time: negative before it, 0 at it.
    float now = run.time / length - exitTime;
    if (!state.loop) return now >= 0;
    // A looping state passes its exit time once per loop.
    float before = run.previousTime / length - exitTime;
    // With length 2 and exit time 0.75, going from 1.4 to 1.6 gives -0.05 to 0.05, so the floor
    // rises from -1 to 0 and it fires; going on to 1.8 does not. The now >= 0 test holds back exit
    // times above 1 until that many loops have played.
    return now >= 0 && std::floor(now) > std::floor(before);
}

const AnimatorTransition* Animator::FindTransition(const AnimatorLayer& layer,
                                                   const LayerRun& run) const {
    auto ready = [&](const AnimatorTransition& t) {
        for (const AnimatorCondition& c : t.conditions)
            if (bool(values_[c.parameter]) != c.value) return false;
        // A transition with neither conditions nor an exit time is ready at once.
        return !t.hasExitTime || ExitTimeReached(layer, run, t.exitTime);
    };
    // Any-state transitions are tested first.
    for (const AnimatorTransition& t : layer.transitions)
        if (t.from == AnimatorTransition::kAnyState &&
            (t.canTransitionToSelf || t.to != run.state) && ready(t))
            return &t;
    // List order is priority: the first ready transition wins.
    for (const AnimatorTransition& t : layer.transitions)
        if (t.from == run.state && ready(t)) return &t;
    return nullptr;
}

void Animator::Take(const AnimatorTransition& transition, LayerRun& run) {
    // Only the triggers this transition tested are cleared. Values are shared by the layers, so a
    // trigger used here is already unset when later layers are tested in the same step.
    for (const AnimatorCondition& c : transition.conditions)
        if (controller_->parameters[c.parameter].type == ParameterType::Trigger)
            values_[c.parameter] = false;
    if (transition.duration <= 0) {
        run.state = transition.to;
        run.time = run.previousTime = 0;
        return;
    }
    run.next = transition.to;
    run.nextTime = 0;
    run.fadeElapsed = 0;
    run.fadeDuration = transition.duration;
}

void Animator::ApplyLayer(const AnimatorLayer& layer, const LayerRun& run) {
    const AnimatorController& c = *controller_;
    const AnimatorState& current = layer.states[run.state];
    const AnimationClip* from = c.ClipOf(current);
    const AnimatorState* nextState = run.next >= 0 ? &layer.states[run.next] : nullptr;
    const AnimationClip* to = nextState ? c.ClipOf(*nextState) : nullptr;
    // No division by zero: Take sets next only for a duration above 0.
    float weight = nextState ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.f, 1.f) : 0;
    float fromTime = ClipTime(c, current, run.time);
    float toTime = nextState ? ClipTime(c, *nextState, run.nextTime) : 0;
    if (from) {
        for (const AnimationTrack& track : from->tracks) {
            Vec2 value = track.Sample(fromTime);
            if (const AnimationTrack* other = to ? to->FindTrack(track.id) : nullptr) {
                Vec2 target = other->Sample(toTime);
                // At 0.1 s of a 0.4 s fade the weight is 0.25, so 10 fading to 20 gives 12.5.
                value = {Lerp(value.x, target.x, weight), Lerp(value.y, target.y, weight)};
            }
            Apply(track, from->name, value);
        }
    }
    if (to) {
        // Tracks found in only one of the two clips are applied at full value, not weighted by the
        // fade.
        for (const AnimationTrack& track : to->tracks)
            if (!from || !from->FindTrack(track.id)) Apply(track, to->name, track.Sample(toTime));
    }
}

void Animator::Apply(const AnimationTrack& track, const std::string& clip, Vec2 value) {
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
    if (!target) {
        WarnOnce("Animator on '" + gameObject().Path() + "': clip '" + clip + "' animates '" +
                 track.path + "', which is not there");
        return;
    }
    ApplyTrack(*target, track, value);
}

void Animator::OnEnable() {
    // Membership in this list is what gets the animator stepped; leaving it does not touch layer
    // progress, so enabling again resumes where it stopped.
    world().FrameListOf<Animator>().Join(*this);
}

void Animator::OnDisable() {
    world().FrameListOf<Animator>().Leave(*this);
}

void Animator::Reflect(Reflector& r) {
    r.Field("controller", controller);
    r.Field("updateMode", updateMode);
}

}  // namespace vh
