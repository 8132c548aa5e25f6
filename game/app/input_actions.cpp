#include "game/app/input_actions.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/serial/json_fields.hpp"
#include "game/app/input_script.hpp"
#include "game/gameplay/spear_manager.hpp"

namespace vh {
namespace {
using nlohmann::json;

constexpr long long kThrowHoldFrames = 10;

json At(long long frame, const char* what, Vec2 p) {
    return {{"frame", frame}, {what, {p.x, p.y}}};
}

// Presses at the first point, moves through the others one frame each and releases at
// the last, all in world units relative to the spear in hand when the press happens.
// Every step is given in world units, so a moving camera does not shift the aim.
void Drag(const std::vector<Vec2>& offsets, long long holdFrames, const json& event,
          InputScript& script) {
    SpearManager* sm = SpearManager::Current();
    if (!sm || !sm->spear) {
        Log::Warning("Input script: no spear in hand for " + event.dump() + "; skipped");
        return;
    }
    const Vec2 origin = sm->SpearPosition();
    const long long start = script.currentFrame();
    script.Schedule(At(start, "down", origin + offsets.front()));
    for (long long f = 1; f < holdFrames; ++f) {
        size_t i = std::min(static_cast<size_t>(f), offsets.size() - 1);
        script.Schedule(At(start + f, "pointer", origin + offsets[i]));
    }
    script.Schedule(At(start + holdFrames, "up", origin + offsets.back()));
}
}  // namespace

void RegisterInputActions(InputScript& script) {
    // {"frame": N, "throw": [dx, dy]}: press at the spear + (dx, dy), hold 10 frames, release.
    script.AddAction("throw", [](const json& e, InputScript& s) {
        auto offset = JsonPoint(e["throw"]);
        if (!offset) {
            Log::Warning("Input script: \"throw\" needs [dx, dy] in " + e.dump() + "; skipped");
            return;
        }
        Drag({*offset}, kThrowHoldFrames, e, s);
    });
    // {"frame": N, "drag": [[dx, dy], ...]}: one point per frame, released at the last.
    script.AddAction("drag", [](const json& e, InputScript& s) {
        std::vector<Vec2> offsets;
        if (e["drag"].is_array())
            for (const json& p : e["drag"])
                if (auto v = JsonPoint(p)) offsets.push_back(*v);
        if (offsets.empty() || offsets.size() != e["drag"].size()) {
            Log::Warning("Input script: \"drag\" needs [[dx, dy], ...] in " + e.dump() +
                         "; skipped");
            return;
        }
        Drag(offsets, static_cast<long long>(offsets.size()), e, s);
    });
}

}  // namespace vh
