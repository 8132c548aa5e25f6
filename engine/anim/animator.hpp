#pragma once
// State machine from data (anims/<controller>.json): bool and trigger parameters,
// states with clips, transitions. Advanced once per frame in game time.
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class Animator : public Behaviour {
public:
    std::string controller;  // asset name under anims/

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // State of the first (or given) layer and how far its clip has played (1 = once).
    std::string CurrentStateName(int layer = 0) const;
    float CurrentNormalizedTime(int layer = 0) const;
    bool IsInState(const std::string& state, int layer = 0) const {
        return CurrentStateName(layer) == state;
    }

    void Reflect(Reflector& r) override;
};

}  // namespace vh
