#pragma once
// Plays the named song arrays ("Stage1", ...).
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class MusicManager : public Behaviour {
public:
    std::string currentArray;

    // Starts the named song array; an array whose name contains "Stage" is remembered
    // as the one to play after the next start.
    void ChangeMusicArray(const std::string& arrayName);
    void Reflect(Reflector& r) override;
};

}  // namespace vh
