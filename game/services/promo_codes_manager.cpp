#include "game/services/promo_codes_manager.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/ui/utf8.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/services/balances.hpp"
#include "game/services/json_member.hpp"

namespace vh {
namespace {
using nlohmann::json;

// The configured entry for this exact text, or none.
const json* FindCode(const std::string& code) {
    const json& codes = GameConfig::Current().promoCodes;
    if (!codes.is_array()) return nullptr;
    for (const json& entry : codes)
        if (entry.is_object() && TextMember(entry, "code") == code) return &entry;
    return nullptr;
}

// One whole UTF-8 sequence (a stray or cut byte is not).
bool WellFormed(std::string_view cp) {
    auto lead = static_cast<unsigned char>(cp[0]);
    if (cp.size() == 1) return lead < 0x80;
    if (cp.size() != Utf8Length(lead) || (lead & 0xC0) != 0xC0) return false;
    for (size_t i = 1; i < cp.size(); ++i)
        if ((static_cast<unsigned char>(cp[i]) & 0xC0) != 0x80) return false;
    return true;
}

void SetLevelInterface(GameManager& gm, bool shown) {
    gm.levelUIRemoved = !shown;
    if (gm.lm && gm.lm->gameplay) gm.lm->gameplay->SetActive(shown);
}

void CompleteAllLevels(GameManager& gm) {
    if (!gm.levels) return;
    for (StageInfo& stage : gm.levels->stages)
        for (LevelInfo& level : stage.levels) level.completed = true;
    gm.levels->Save();
}

void Apply(GameManager& gm, const json& entry, const std::string& code) {
    const std::string effect = TextMember(entry, "effect");
    if (effect == "coins") {
        auto amount = entry.find("amount");
        if (amount == entry.end() || !amount->is_number_integer()) {
            Log::Warning("Promo code \"" + code + "\" has no whole \"amount\" in config.json");
            return;
        }
        gm.coins = CappedAdd(gm.coins, amount->get<long long>());
        StoreAndShowBalances();
    } else if (effect == "zeroBalances") {
        gm.coins = 0;
        gm.superCoins = 0;
        StoreAndShowBalances();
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
        Log::Info("Code \"" + Printable(code) + "\" not found");
        return;
    }
    if (gm) Apply(*gm, *entry, code);
}

std::string PromoCodesManager::Printable(const std::string& typed) {
    std::string out;
    size_t shown = 0;
    for (std::string_view cp : Utf8Split(typed)) {
        char32_t c = Utf8Decode(cp);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
        if (shown == kShownCharacters) return out + "...";
        out += WellFormed(cp) ? cp : std::string_view("?");
        ++shown;
    }
    return out;
}

}  // namespace vh
