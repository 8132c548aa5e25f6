#pragma once
// Reading a text member of a JSON object that may be of any shape.
#include <nlohmann/json.hpp>
#include <string>

namespace vh {

// The member's text, or "" when the value is no object, lacks it or it is no string.
inline std::string TextMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return {};
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace vh
