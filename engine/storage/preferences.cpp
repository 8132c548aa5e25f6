/*
 * Chooses which settings store serves a call: the one given to Use, else an in-memory stopgap made
 * on first need. Both sit in one function-local static, built the first time it is asked for.
 */
#include "engine/storage/preferences.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/process_wide.hpp"

namespace vh {
namespace {

struct PreferencesState {
    ProcessWide<PreferenceStore*> current{nullptr};
    ProcessWide<std::shared_ptr<PreferenceStore>> stopgap;  // stands in while no store is set
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

}  // namespace

void Preferences::Use(PreferenceStore* store) {
    PreferencesState& state = State();
    state.current = store;
    // What was set in the stopgap goes with it; nothing is copied into `store`.
    state.stopgap->reset();
}

PreferenceStore* Preferences::InUse() {
    return *State().current;
}

PreferenceStore& Preferences::Current() {
    PreferencesState& state = State();
    if (*state.current) return **state.current;
    if (!*state.stopgap) {
        Log::Warning("Preferences used before a store was set; settings will not be kept");
        state.stopgap = std::make_shared<PreferenceStore>();
    }
    return **state.stopgap;
}

}  // namespace vh
