/*
 * Keeps one program-wide table from names to handlers, which Register fills and Invoke looks up
 * and runs.
 */
#include "engine/ui/ui_actions.hpp"

#include <unordered_map>

namespace vh {
namespace {

std::unordered_map<std::string, UiAction>& Table() {
    // Built on first use, so registering works even while other files' static objects are being
    // set up.
    static std::unordered_map<std::string, UiAction> table;
    return table;
}

}  // namespace

void UiActions::Register(const std::string& name, UiAction action) {
    // Registering a name again replaces its handler.
    Table()[name] = std::move(action);
}

bool UiActions::Has(const std::string& name) {
    return Table().count(name) > 0;
}

bool UiActions::Invoke(const std::string& name, GameObject* target, const std::string& argument) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        Log::Warning("Button handler " + name + " is not known; the click does nothing");
        return false;
    }
    // A copy: the handler may register others.
    UiAction action = it->second;
    action(target, argument);
    return true;
}

}  // namespace vh
