#pragma once
// The checker's records as JSON: what copies of the process send back, and what the
// report prints.
#include <nlohmann/json.hpp>

#include "tools/levelcheck/level_watch.hpp"
#include "tools/levelcheck/solution_search.hpp"
#include "tools/levelcheck/throw_play.hpp"

namespace vh {

void to_json(nlohmann::json& j, const Throw& t);
void from_json(const nlohmann::json& j, Throw& t);
void to_json(nlohmann::json& j, const ThrowResult& r);
void from_json(const nlohmann::json& j, ThrowResult& r);
void to_json(nlohmann::json& j, const EnemyState& s);
void from_json(const nlohmann::json& j, EnemyState& s);
void to_json(nlohmann::json& j, const LevelState& s);
void from_json(const nlohmann::json& j, LevelState& s);
void to_json(nlohmann::json& j, const Solution& s);
void from_json(const nlohmann::json& j, Solution& s);

}  // namespace vh
