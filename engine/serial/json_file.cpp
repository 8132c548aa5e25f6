/*
 * Wraps nlohmann's parser so that its exceptions turn into an empty optional and an error text,
 * which ParseJsonFile logs with the file name in front.
 */
#include "engine/serial/json_file.hpp"

#include "engine/core/log.hpp"

namespace vh {

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from exception and carries the byte position, so it has to be caught
        // first.
        error = "broken JSON at byte " + std::to_string(e.byte) + " (" + e.what() + ")";
    } catch (const nlohmann::json::exception& e) {
        error = std::string("broken JSON (") + e.what() + ")";
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ParseJsonFile(std::string_view text, const std::string& file) {
    std::string error;
    auto document = ParseJsonText(text, error);
    if (!document) Log::Warning(file + ": " + error);
    return document;
}

}  // namespace vh
