/*
 * Scans the raw text for nesting depth first and parses only what passes, turning parser
 * exceptions into an error string. ParseJsonFile adds the log line on top of ParseJsonText.
 */
#include "engine/serial/json_file.hpp"

#include "engine/core/log.hpp"

namespace vh {
namespace {

// The offset of the bracket that opens level kMaxJsonDepth + 1, or npos. Brackets inside
// strings do not count; whatever else is wrong with the text is left to the parser.
size_t FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            // Stray closers can take depth below zero and hide later nesting, but the parser stops
            // at the first of them.
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error) {
    if (const size_t at = FirstTooDeep(text); at != std::string_view::npos) {
        error = "broken JSON at byte " + std::to_string(at + 1) + " (nested deeper than " +
                std::to_string(kMaxJsonDepth) + " levels)";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from exception, so it has to be caught first; the others, such as
        // out_of_range for 1e999, carry no byte position.
        error = "broken JSON at byte " + std::to_string(e.byte) + " (" + e.what() + ")";
    } catch (const nlohmann::json::exception& e) {
        error = std::string("broken JSON (") + e.what() + ")";
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ParseJsonFile(std::string_view text, const std::string& file) {
    std::string error;
    auto document = ParseJsonText(text, error);
    // Tests the optional, not the value: a file holding just null is a valid document.
    if (!document) Log::Warning(file + ": " + error);
    return document;
}

}  // namespace vh
