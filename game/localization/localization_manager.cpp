#include "game/localization/localization_manager.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    localizedText.clear();
    StartCoroutine(LoadText(Assets::PathOf(fileName).string()));
}

Co LocalizationManager::LoadText(std::string path) {
    unsigned mine = ++generation_;
    auto request = FileRequest::Start(path);
    FileRequest* pending = request.get();
    co_await WaitUntil([pending] { return pending->isDone(); });
    if (mine != generation_) co_return;
    if (!request->error().empty()) {
        Log::Info("Cannot find localization file!");
        co_return;
    }
    auto data = nlohmann::json::parse(request->text(), nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("items") ||
        !data["items"].is_array()) {
        Log::Warning(path + ": not a language file (needs an \"items\" list); texts stay empty");
        co_return;
    }
    for (const auto& item : data["items"]) {
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) continue;
        std::string value = item.contains("value") && item["value"].is_string()
                                ? item["value"].get<std::string>()
                                : std::string();
        // A repeated key keeps its first text, as a table keyed by it would.
        localizedText.emplace(item["key"].get<std::string>(), value);
    }
    if (data.contains("font") && data["font"].is_string()) {
        std::string font = data["font"].get<std::string>();
        for (size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i].name == font) currentFont = static_cast<int>(i);
    }
    if (GameManager::gm) GameManager::gm->CallChangeLanguage();
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    auto it = localizedText.find(key);
    return it == localizedText.end() ? "missing" : it->second;
}

void LocalizationManager::Reflect(Reflector& r) {
    r.Field("fonts", fonts);
    r.Field("currentFont", currentFont);
    int count = static_cast<int>(localizedText.size());
    if (!r.Reading()) r.Field("textCount", count);
}

}  // namespace vh
