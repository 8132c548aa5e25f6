/*
 * Turns the text of config.json into a GameConfig and keeps one process-wide copy of it. Load
 * reads the asset and hands its text to FromText, which starts from the struct's defaults and
 * overwrites only what it can use, so a partly wrong file still yields a complete config. Neither
 * of them installs its result: Current keeps returning the earlier contents until SetCurrent is
 * called.
 */
#include "game/core/game_config.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/core/process_wide.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/layers.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/json_file.hpp"

namespace vh {
namespace {
GameConfig& Stored() {
    static ProcessWide<GameConfig> config;
    return *config;
}
}  // namespace

GameConfig GameConfig::Load() {
    GameConfig config;
    const std::string file = "config.json";
    auto text = Assets::ReadText(file);
    if (!text) {
        Log::Warning(Assets::PathOf(file).string() + ": missing; built-in defaults used");
        return config;
    }
    return FromText(*text, file);
}

GameConfig GameConfig::FromText(std::string_view text, const std::string& file) {
    GameConfig config;
    std::string broken;
    auto j = ParseJsonText(text, broken);
    if (!j) {
        Log::Warning(file + ": " + broken + "; built-in defaults used");
        return config;
    }
    if (!j->is_object()) {
        Log::Warning(file + ": should be one JSON object; built-in defaults used");
        return config;
    }
    auto problem = [&](const std::string& p) { Log::Warning(file + ": " + p + "; default kept"); };
    JsonFields fields(*j, problem);
    const nlohmann::json& layers = fields.Object("layers");
    for (auto it = layers.begin(); it != layers.end(); ++it) {
        int index = -1;
        const std::string& key = it.key();
        // from_chars stops at the first character that is not part of a number, so the end check
        // below is what refuses a key like "3x". The key "12" names slot 12; an empty key and "-1"
        // end in the warning.
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        auto name = JsonString(*it);
        if (error != std::errc() || end != key.data() + key.size() || index < 0 ||
            index >= Layers::kCount || !name)
            problem("layer \"" + key + "\" should be a slot 0-31 with a name");
        else
            config.layers[index] = *name;
    }
    JsonFields physics(fields.Object("physics"), problem);
    float step = physics.Float("fixedStep", config.fixedStep);
    // A step of 0 or -0.02 is reported and leaves 0.02 in place.
    if (step > 0)
        config.fixedStep = step;
    else
        problem("'fixedStep' should be above 0");
    config.gravity = physics.Point("gravity", config.gravity);
    config.services = fields.Object("services");
    config.links = fields.Object("links");
    config.promoCodes = fields.List("promoCodes");
    return config;
}

const GameConfig& GameConfig::Current() {
    return Stored();
}
void GameConfig::SetCurrent(GameConfig config) {
    Stored() = std::move(config);
}

std::string GameConfig::Link(const std::string& name) const {
    // An unknown name and a value that is not a string both give an empty string, so a caller
    // cannot tell them apart.
    auto it = links.find(name);
    return it != links.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace vh
