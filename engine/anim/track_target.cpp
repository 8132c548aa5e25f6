/*
 * Routes a sampled Vec2 to the part of the object that the track's property names. Scalar
 * properties (rotation, alpha, active) read only value.x. Position and alpha look up components by
 * type name and write their fields by name, while the other properties go straight to the
 * transform or the active flag.
 */
#include "engine/anim/track_target.hpp"

#include <array>
#include <string_view>

#include "engine/anim/component_field.hpp"

namespace vh {
namespace {

Component* FindByTypeName(const GameObject& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

// The component types whose "color" field an alpha track fades when it names none.
constexpr std::array<std::string_view, 3> kColoured = {"SpriteRenderer", "Image", "Text"};

// A named component matches that type alone, even one outside kColoured; an empty name matches the
// three listed types.
bool Fades(const Component& c, const std::string& wanted) {
    if (!wanted.empty()) return c.TypeName() == wanted;
    for (std::string_view name : kColoured)
        if (c.TypeName() == name) return true;
    return false;
}

void SetAlpha(GameObject& object, const AnimationTrack& track, float alpha) {
    for (const auto& c : object.components()) {
        if (!Fades(*c, track.component)) continue;
        // Read first so that only alpha changes and red, green and blue are written back as they
        // were.
        Color color;
        if (ReadField(*c, "color", color)) {
            color.a = alpha;
            WriteField(*c, "color", color);
        }
    }
    // Children get the same absolute alpha, not one multiplied by the parent's.
    if (!track.recursive) return;
    for (const auto& child : object.children()) SetAlpha(*child, track, alpha);
}

}  // namespace

void ApplyTrack(GameObject& target, const AnimationTrack& track, Vec2 value) {
    Transform& t = target.transform;
    switch (track.property) {
        case TrackProperty::Position:
            // Interface objects are placed by their rectangle, not their transform.
            if (Component* rect = FindByTypeName(target, "RectTransform"))
                WriteField(*rect, "anchoredPosition", value);
            else
                t.localPosition = Vec3{value, t.localPosition.z};
            break;
        case TrackProperty::Scale:
            t.localScale = value;
            break;
        case TrackProperty::Rotation:
            t.localRotation = value.x;
            break;
        case TrackProperty::Alpha:
            SetAlpha(target, track, value.x);
            break;
        case TrackProperty::Active: {
            // Interpolated values switch at the midpoint: 0.5 is active, 0.49 is not.
            bool active = value.x >= 0.5f;
            if (target.activeSelf() != active) target.SetActive(active);
            break;
        }
    }
}

}  // namespace vh
