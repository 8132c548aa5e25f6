/*
 * The document's shape is checked first and can fail the whole file; after that a bad item costs
 * only itself. Types are tested before a value is read, since the JSON library throws when asked
 * for a string that is not one.
 */
#include "game/localization/language_file.hpp"

#include "engine/serial/json_file.hpp"

namespace vh {

std::optional<LanguageFile> ParseLanguageFile(std::string_view text, std::string& problem) {
    using nlohmann::json;
    std::optional<json> parsed = ParseJsonText(text, problem);
    if (!parsed) return std::nullopt;
    const json& data = *parsed;
    auto items = data.is_object() ? data.find("items") : data.end();
    if (!data.is_object() || items == data.end() || !items->is_array()) {
        problem = "needs an \"items\" list";
        return std::nullopt;
    }
    LanguageFile file;
    for (const json& item : *items) {
        auto key = item.is_object() ? item.find("key") : item.end();
        auto value = item.is_object() ? item.find("value") : item.end();
        const bool usable = item.is_object() && key != item.end() && key->is_string() &&
                            value != item.end() && value->is_string();
        // emplace refuses a key already in the table, so two items with one key keep the first
        // text and add 1 to leftOut.
        if (!usable ||
            !file.texts.emplace(key->get<std::string>(), value->get<std::string>()).second)
            ++file.leftOut;
    }
    // A member that is absent or no string leaves its field empty and is not counted.
    for (auto [name, out] : {std::pair{"font", &file.font}, std::pair{"plural", &file.plural}})
        if (auto member = data.find(name); member != data.end() && member->is_string())
            *out = member->get<std::string>();
    return file;
}

}  // namespace vh
