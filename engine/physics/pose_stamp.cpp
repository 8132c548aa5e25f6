/*
 * Records the chain of local transforms from an object up to its root, and later walks the same
 * chain to tell whether a link or a value in it differs.
 */
#include "engine/physics/pose_stamp.hpp"

#include <cstring>

#include "engine/scene/game_object.hpp"

namespace vh {
namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    // Compared as bits, 0 and -0 differ, while a NaN equals an identical NaN.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void PoseStamp::Take(const GameObject& object, const GameObject* scaleFrom) {
    links_.clear();
    bool scaleOnly = false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        scaleOnly = scaleOnly || o == scaleFrom;
        const Transform& t = o->transform;
        links_.push_back({o, t.localPosition, t.localRotation, t.localScale, scaleOnly});
    }
    taken_ = true;
}

bool PoseStamp::Matches(const GameObject& object) const {
    if (!taken_) return false;
    const GameObject* o = &object;
    for (const Link& link : links_) {
        // Catches a changed parent; the stored pointer is only compared, not followed.
        if (o != link.object) return false;
        const Transform& t = o->transform;
        if (!SameBits(t.localScale, link.scale)) return false;
        if (!link.scaleOnly && (!SameBits(t.localPosition, link.position) ||
                                !SameBits(t.localRotation, link.rotation)))
            return false;
        o = o->parent();
    }
    // Every link matched, but a parent added above the old root still makes the stamp stale.
    return o == nullptr;
}

}  // namespace vh
