/*
 * Looks a typed code up in the configuration and carries out the effect named by its entry.
 * SumbitCode finds the entry, and Apply chooses the action by the effect's text: a balance change,
 * the level interface or level completion. Unknown codes and unusable entries are logged and
 * change nothing.
 */
#include "game/services/promo_codes_manager.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/printable.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/services/json_member.hpp"

namespace vh {
namespace {
using nlohmann::json;

// The configured entry for this exact text, or none.
const json* FindCode(const std::string& code) {
    // The result points into the configuration's own JSON, so use it at once and do not keep it.
    const json& codes = GameConfig::Current().promoCodes;
    if (!codes.is_array()) return nullptr;
    for (const json& entry : codes)
        if (entry.is_object() && TextMember(entry, "code") == code) return &entry;
    return nullptr;
}

void SetLevelInterface(GameManager& gm, bool shown) {
    // The flag is set even with no level running; the gameplay object is switched only if there is
    // one.
    gm.levelUIRemoved = !shown;
    if (gm.lm && gm.lm->gameplay) gm.lm->gameplay->SetActive(shown);
}

void CompleteAllLevels(GameManager& gm) {
    if (!gm.levels) return;
    for (StageInfo& stage : gm.levels->stages)
        for (LevelInfo& level : stage.levels) level.completed = true;
    // One save after the loops covers every stage.
    gm.levels->Save();
}

void Apply(GameManager& gm, const json& entry, const std::string& code) {
    const std::string effect = TextMember(entry, "effect");
    if (effect == "coins") {
        auto amount = entry.find("amount");
        // Whole JSON numbers only: 1000 passes, while 1000.0 and "1000" are refused before the
        // balance is touched.
        if (amount == entry.end() || !amount->is_number_integer()) {
            Log::Warning("Promo code \"" + code + "\" has no whole \"amount\" in config.json");
            return;
        }
        Balances::Earn({amount->get<long long>(), 0});
    } else if (effect == "zeroBalances") {
        Balances::Clear();
    } else if (effect == "hideInterface" || effect == "showInterface") {
        SetLevelInterface(gm, effect == "showInterface");
    } else if (effect == "completeAllLevels") {
        CompleteAllLevels(gm);
    } else {
        Log::Warning("Promo code \"" + code + "\" has an unknown effect \"" + effect +
                     "\" in config.json");
    }
}
}  // namespace

void PromoCodesManager::SumbitCode(const std::string& code) {
    const json* entry = FindCode(code);
    GameManager* gm = GameManager::gm.get();
    if (!entry) {
        Log::Info("Code \"" + Printable(code, kShownCharacters) + "\" not found");
        return;
    }
    // Every effect needs the game manager here, even those that only touch balances; without it a
    // known code does nothing.
    if (gm) Apply(*gm, *entry, code);
}

}  // namespace vh
