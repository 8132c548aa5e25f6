/*
 * Samples a track's keyframes at a given time and looks up a clip's tracks by id; sampling relies
 * on keys sorted by time.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>

namespace vh {

Vec2 AnimationTrack::Sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two checks above leave t strictly between the first and last key, so the key found has a
    // predecessor and is never end().
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    // On/off values are not blended: the earlier key holds until the next one is reached.
    if (property == TrackProperty::Active) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    // Smooth eases in and out of every key (flat tangents).
    if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
    return {Lerp(a.value.x, b.value.x, u), Lerp(a.value.y, b.value.y, u)};
}

// Returns the first match, or nullptr if no track has the id.
const AnimationTrack* AnimationClip::FindTrack(const std::string& trackId) const {
    for (const AnimationTrack& t : tracks)
        if (t.id == trackId) return &t;
    return nullptr;
}

}  // namespace vh
