/*
 * Converts the checker's records to JSON and back. The JSON library finds these to_json and
 * from_json pairs by argument-dependent lookup, so they must stay in the namespace of the record
 * types; nested records, such as the throws of a Solution, go through the same pairs. Required
 * keys are read with at(), which throws when a key is missing, while keys that may be absent are
 * read with value() and a default.
 */
#include "tools/levelcheck/result_json.hpp"

#include <cmath>

namespace vh {
namespace {
using nlohmann::json;

// Three decimals are plenty for a report and keep the numbers readable.
double Rounded(double v) {
    // 1.23456 is scaled to 1234.56, rounded to 1235 and returned as 1.235.
    return std::round(v * 1000) / 1000;
}

json Point(Vec2 p) {
    // Two numbers in braces make a JSON array [x, y], the shape ReadPoint expects.
    return {Rounded(p.x), Rounded(p.y)};
}

// Copies of the process send exact values; reports may round.
Vec2 ReadPoint(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}
}  // namespace

void to_json(json& j, const Throw& t) {
    j = {{"throw", {t.offset.x, t.offset.y}}, {"wait", t.wait}};
}

void from_json(const json& j, Throw& t) {
    t.offset = ReadPoint(j.at("throw"));
    // A throw written without a wait is read as one with a wait of 0.
    t.wait = j.value("wait", 0);
}

void to_json(json& j, const ThrowResult& r) {
    j = {{"thrown", r.thrown},
         {"rested", r.rested},
         {"pressFrame", r.pressFrame},
         {"flightSeconds", Rounded(r.flightSeconds)},
         {"end", Point(r.end)}};
    // Empty texts are left out of the object; from_json turns a missing key back into an empty
    // string.
    if (!r.stuckIn.empty()) j["stuckIn"] = r.stuckIn;
    if (!r.lost.empty()) j["lost"] = r.lost;
}

void from_json(const json& j, ThrowResult& r) {
    r.thrown = j.at("thrown").get<bool>();
    r.rested = j.at("rested").get<bool>();
    r.pressFrame = j.at("pressFrame").get<long long>();
    r.flightSeconds = j.at("flightSeconds").get<double>();
    r.end = ReadPoint(j.at("end"));
    r.stuckIn = j.value("stuckIn", std::string());
    r.lost = j.value("lost", std::string());
}

void to_json(json& j, const EnemyState& s) {
    j = {{"name", s.name},
         {"present", s.present},
         {"health", s.health},
         {"killed", s.killed},
         {"position", {s.position.x, s.position.y}},
         {"rotation", s.rotation},
         {"armorWorn", s.armorWorn},
         {"armorHit", s.armorHit},
         {"armorOffset", {s.armorOffset.x, s.armorOffset.y}}};
}

void from_json(const json& j, EnemyState& s) {
    s.name = j.at("name").get<std::string>();
    s.present = j.at("present").get<bool>();
    s.health = j.at("health").get<int>();
    s.killed = j.at("killed").get<bool>();
    s.position = ReadPoint(j.at("position"));
    s.rotation = j.at("rotation").get<float>();
    s.armorWorn = j.at("armorWorn").get<bool>();
    s.armorHit = j.at("armorHit").get<bool>();
    s.armorOffset = ReadPoint(j.at("armorOffset"));
}

void to_json(json& j, const LevelState& s) {
    // Starts as an array so that a level without coins is written as [] and not as null.
    json coins = json::array();
    for (const CoinState& c : s.coins) coins.push_back({{"name", c.name}, {"present", c.present}});
    j = {{"enemies", s.enemies}, {"coins", coins}, {"score", s.score}, {"over", s.over}};
}

void from_json(const json& j, LevelState& s) {
    s.enemies = j.at("enemies").get<std::vector<EnemyState>>();
    // The target may already hold coins, and the loop below only appends.
    s.coins.clear();
    for (const json& c : j.at("coins"))
        s.coins.push_back({c.at("name").get<std::string>(), c.at("present").get<bool>()});
    s.score = j.at("score").get<int>();
    s.over = j.at("over").get<bool>();
}

void to_json(json& j, const Solution& s) {
    json throws = json::array();
    for (size_t i = 0; i < s.throws.size(); ++i) {
        json t = s.throws[i];
        // pressFrames may be shorter than throws; a throw past its end is written without the key.
        if (i < s.pressFrames.size()) t["pressFrame"] = s.pressFrames[i];
        throws.push_back(t);
    }
    j = {{"found", s.found},
         {"tries", s.tries},
         {"throws", throws},
         {"fewestPossible", s.fewestPossible},
         {"trialsRun", s.trialsRun}};
    if (!s.why.empty()) j["why"] = s.why;
}

void from_json(const json& j, Solution& s) {
    s.found = j.at("found").get<bool>();
    s.tries = j.at("tries").get<int>();
    s.throws.clear();
    s.pressFrames.clear();
    for (const json& t : j.at("throws")) {
        s.throws.push_back(t.get<Throw>());
        // A missing press frame is read as 0, so both lists come back equally long and index i
        // means the same throw in each.
        s.pressFrames.push_back(t.value("pressFrame", 0LL));
    }
    s.fewestPossible = j.at("fewestPossible").get<int>();
    s.trialsRun = j.at("trialsRun").get<int>();
    s.why = j.value("why", std::string());
}

}  // namespace vh
