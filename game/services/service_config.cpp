/*
 * Turns the services section of the configuration into typed structs on demand. Current keeps the
 * last section it parsed next to the result and calls Parse again only when the section differs.
 * Parse reads the ads object itself and passes both lists to Entries, which logs and drops
 * elements it cannot use.
 */
#include "game/services/service_config.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "game/core/game_config.hpp"
#include "game/services/json_member.hpp"

namespace vh {
namespace {
using nlohmann::json;

// Every element that is an object with an "id" and that read accepts.
template <class T, class Read>
std::vector<T> Entries(const json& services, const char* list, Read read) {
    std::vector<T> out;
    auto it = services.find(list);
    if (it == services.end()) return out;
    if (!it->is_array()) {
        Log::Warning(std::string("config.json: services.") + list + " is not a list; none used");
        return out;
    }
    for (const json& entry : *it) {
        std::optional<T> value;
        // Both lists need an id, so it is checked here once; read then only adds what its own type
        // requires.
        if (entry.is_object() && !TextMember(entry, "id").empty()) value = read(entry);
        if (value)
            out.push_back(*value);
        else
            Log::Warning(std::string("config.json: services.") + list + " entry " + entry.dump() +
                         " is not usable; left out");
    }
    return out;
}

ServiceConfig Parse(const json& services) {
    ServiceConfig c;
    if (!services.is_object()) return c;
    if (auto ads = services.find("ads"); ads != services.end() && ads->is_object()) {
        c.adsGameId = TextMember(*ads, "gameId");
        // An empty placement keeps the struct's default "rewardedVideo"; gameId has no such
        // fallback and may end up empty.
        if (std::string p = TextMember(*ads, "placement"); !p.empty()) c.rewardedPlacement = p;
        if (auto t = ads->find("testMode"); t != ads->end() && t->is_boolean())
            c.adsTestMode = t->get<bool>();
    }
    c.leaderboards = Entries<LeaderboardConfig>(services, "leaderboards", [](const json& e) {
        return std::optional<LeaderboardConfig>({TextMember(e, "id"), TextMember(e, "title")});
    });
    c.achievements = Entries<AchievementConfig>(services, "achievements", [](const json& e) {
        AchievementConfig a{TextMember(e, "key"), TextMember(e, "id"), TextMember(e, "title"),
                            TextMember(e, "description")};
        return a.key.empty() ? std::nullopt : std::optional<AchievementConfig>(a);
    });
    return c;
}
}  // namespace

const ServiceConfig& ServiceConfig::Current() {
    static json parsedFrom;
    static ServiceConfig parsed;
    const json& services = GameConfig::Current().services;
    // Compares the whole JSON value, so equal content is not parsed again. A change replaces
    // parsed in place: the returned reference stays valid, but pointers got earlier from
    // Achievement do not outlive it and must be looked up again.
    if (services != parsedFrom) {
        parsed = Parse(services);
        parsedFrom = services;
    }
    return parsed;
}

const AchievementConfig* ServiceConfig::Achievement(const std::string& key) const {
    for (const AchievementConfig& a : achievements)
        if (a.key == key) return &a;
    return nullptr;
}

}  // namespace vh
