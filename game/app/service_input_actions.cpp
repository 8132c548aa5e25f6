/*
 * Adds two custom actions to the input script: one fixes how the next rewarded video ends, the
 * other invokes a UI handler by name.
 */
#include "game/app/service_input_actions.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/app/input_script.hpp"
#include "game/services/desktop_services.hpp"
#include "game/services/json_member.hpp"

namespace vh {
using nlohmann::json;

void RegisterServiceInputActions(InputScript& script, DesktopServices& services) {
    // The script keeps this reference to the services, so they must live as long as events can
    // still be played.
    script.AddAction("rewardedVideo", [&services](const json& e, InputScript&) {
        const std::string result = TextMember(e, "rewardedVideo");
        for (RewardedResult r :
             {RewardedResult::Finished, RewardedResult::Skipped, RewardedResult::Failed}) {
            if (result == ToString(r)) {
                services.videos().ScriptNext(r);
                return;
            }
        }
        Log::Warning("Input script: \"rewardedVideo\" needs finished, skipped or failed in " +
                     e.dump() + "; skipped");
    });
    script.AddAction("call", [](const json& e, InputScript&) {
        const std::string method = TextMember(e, "call");
        const std::string path = TextMember(e, "target");
        GameObject* target = path.empty() ? nullptr : World::Current().Find(path);
        // An empty target is allowed and passes a null object on; only a path that names nothing
        // stops the call.
        if (!path.empty() && !target) {
            Log::Warning("Input script: no object \"" + path + "\" for " + e.dump() + "; skipped");
            return;
        }
        UiActions::Invoke(method, target, TextMember(e, "argument"));
    });
}

}  // namespace vh
