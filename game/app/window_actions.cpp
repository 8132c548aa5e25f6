/*
 * Registers two script actions, each a lambda that checks its argument and then acts on the front
 * end. A malformed event is logged together with its own text and dropped before it touches the
 * window. The lambdas hold references to the front end and, for resizing, the world, so both must
 * outlive the script.
 */
#include "game/app/window_actions.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/window/front_end.hpp"
#include "game/app/input_script.hpp"

namespace vh {
namespace {
using nlohmann::json;

// Larger than any display; a typo should not ask for gigabytes of frame.
constexpr int kLargestSide = 8192;

// The type test comes first because get() throws on a non-number. Reading as long long lets
// 5000000000 fail the range test instead of being cut down to an int.
bool IsSide(const json& v) {
    return v.is_number_integer() && v.get<long long>() > 0 && v.get<long long>() <= kLargestSide;
}
}  // namespace

void RegisterWindowActions(InputScript& script, FrontEnd& frontEnd, World& world) {
    script.AddAction("resize", [&frontEnd, &world](const json& e, InputScript&) {
        const json& size = e["resize"];
        if (!size.is_array() || size.size() != 2 || !IsSide(size[0]) || !IsSide(size[1])) {
            Log::Warning("Input script: \"resize\" needs [width, height] in whole pixels (1 to " +
                         std::to_string(kLargestSide) + ") in " + e.dump() + "; skipped");
            return;
        }
        frontEnd.Resize(size[0].get<int>(), size[1].get<int>());
        // Read back from the renderer, not copied from the event, so that the input agrees with
        // the size the renderer reports.
        world.input.screenWidth = frontEnd.renderer().Width();
        world.input.screenHeight = frontEnd.renderer().Height();
    });
    script.AddAction("screenshot", [&frontEnd](const json& e, InputScript&) {
        const json& file = e["screenshot"];
        if (!file.is_string() || file.get<std::string>().empty()) {
            Log::Warning("Input script: \"screenshot\" needs a file name in " + e.dump() +
                         "; skipped");
            return;
        }
        if (!frontEnd.SaveScreenshot(file.get<std::string>()))
            Log::Warning("Input script: no screenshot saved to " + file.get<std::string>());
    });
}

}  // namespace vh
