#pragma once
// A clip of an animator controller: tracks of keyframes that drive one property of an
// object found by child path from the animator's object. Times are seconds from the
// clip's start; values are absolute (a position track puts the object there).
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

enum class TrackProperty {
    Position,  // local x, y (anchoredPosition for an interface rectangle)
    Scale,     // local scale x, y
    Rotation,  // local degrees (value.x)
    Alpha,     // colour alpha of sprites, images and text labels (value.x)
    Active,    // object shown while value.x >= 0.5; never interpolated
};

enum class Interpolation { Linear, Smooth };

struct Keyframe {
    float time = 0;
    Vec2 value;
};

struct AnimationTrack {
    std::string path;  // child path from the animator's object; "" = that object
    TrackProperty property = TrackProperty::Position;
    std::string component;   // Alpha only: a type name ("Image"); "" = every coloured one
    bool recursive = false;  // Alpha only: the target's children fade with it
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  // sorted by time, at least one
    std::string id;              // path, property and component: matches tracks across clips

    // Value at time t: held before the first and after the last key.
    Vec2 Sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; the last key's time unless the file says otherwise
    std::vector<AnimationTrack> tracks;

    const AnimationTrack* FindTrack(const std::string& id) const;
};

}  // namespace vh
