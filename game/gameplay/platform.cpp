/*
 * Each physics step moves the object straight towards the current route point and picks the next
 * one once it is near, wrapping back to the first after the last.
 */
#include "game/gameplay/platform.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {
namespace {
constexpr float kReached = 0.1f;

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 delta = to - from;
    float length = delta.Length();
    return length <= maxStep || length == 0 ? to : from + delta * (maxStep / length);
}
}  // namespace

void Platform::Start() {
    positions.push_back(transform().Position().xy());
}

void Platform::FixedUpdate() {
    const std::vector<Vec2>& route = phase2 ? phase2Positions : positions;
    if (route.empty()) return;
    // The two routes can differ in length, so an index reached on one may lie beyond the end of
    // the other.
    if (currentPos < 0 || currentPos >= static_cast<int>(route.size())) currentPos = 0;
    Vec2 target = route[currentPos];
    Vec2 next = MoveTowards(transform().Position().xy(), target, speed);
    transform().SetPosition(Vec3{next, 0});
    if (Vec2::Distance(next, target) < kReached)
        currentPos = currentPos + 1 < static_cast<int>(route.size()) ? currentPos + 1 : 0;
}

void Platform::Reflect(Reflector& r) {
    r.Field("speed", speed);
    r.Field("currentPos", currentPos);
    r.Field("positions", positions);
    r.Field("phase2Positions", phase2Positions);
    r.Field("phase2", phase2);
}

}  // namespace vh
