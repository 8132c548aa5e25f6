#include "game/core/game_config.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/serial/scene_library.hpp"

namespace vh {
namespace {
GameConfig& Stored() {
    static GameConfig config;
    return config;
}
}  // namespace

GameConfig GameConfig::Load() {
    GameConfig config;
    auto text = Assets::ReadText("config.json");
    if (!text) {
        Log::Warning(Assets::PathOf("config.json").string() + ": missing; built-in defaults used");
        return config;
    }
    auto j = ParseJsonFile(*text, "config.json");
    if (!j || !j->is_object()) return config;
    if (auto layers = j->find("layers"); layers != j->end() && layers->is_object()) {
        for (auto it = layers->begin(); it != layers->end(); ++it) {
            int index = std::atoi(it.key().c_str());
            if (index >= 0 && index < 32 && it->is_string()) config.layers[index] = *it;
        }
    }
    if (auto physics = j->find("physics"); physics != j->end() && physics->is_object()) {
        float step = physics->value("fixedStep", config.fixedStep);
        if (step > 0) config.fixedStep = step;
        if (auto g = physics->find("gravity");
            g != physics->end() && g->is_array() && g->size() == 2)
            config.gravity = {(*g)[0].get<float>(), (*g)[1].get<float>()};
    }
    if (j->contains("services")) config.services = (*j)["services"];
    if (j->contains("links")) config.links = (*j)["links"];
    if (j->contains("promoCodes")) config.promoCodes = (*j)["promoCodes"];
    return config;
}

const GameConfig& GameConfig::Current() {
    return Stored();
}
void GameConfig::SetCurrent(GameConfig config) {
    Stored() = std::move(config);
}

std::string GameConfig::Link(const std::string& name) const {
    auto it = links.find(name);
    return it != links.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace vh
