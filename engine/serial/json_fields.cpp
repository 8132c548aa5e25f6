/*
 * Reads typed values out of parsed JSON without throwing on a wrong type. The free functions test
 * the stored type and range first and return an empty optional when either doesn't fit. JsonFields
 * builds on them: Read looks up a member, passes it to the matching function, and on failure sends
 * Mismatch's text to the problem callback and returns the fallback. Structured does the same for
 * lists and objects, with shared empty values as the fallback.
 */
#include "engine/serial/json_fields.hpp"

#include <cmath>
#include <limits>

namespace vh {

using nlohmann::json;

namespace {
// Static, because Structured returns a reference that callers may loop over after the call.
const json& EmptyList() {
    static const json list = json::array();
    return list;
}
const json& EmptyObject() {
    static const json object = json::object();
    return object;
}
}  // namespace

std::optional<std::string> JsonString(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get_ref<const std::string&>();
}

std::optional<bool> JsonBool(const json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<long long> JsonInt64(const json& value) {
    // is_number_integer is also true for unsigned values, so this test comes first: 2^63 would
    // otherwise convert to a negative number instead of giving nothing.
    if (value.is_number_unsigned()) {
        const auto u = value.get<json::number_unsigned_t>();
        if (u > static_cast<json::number_unsigned_t>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return static_cast<long long>(u);
    }
    if (value.is_number_integer()) return value.get<json::number_integer_t>();
    return std::nullopt;
}

std::optional<int> JsonInt(const json& value) {
    auto wide = JsonInt64(value);
    // 3000000000 passes JsonInt64 but is above int's limit, so it gives nothing; 2.0 is stored as
    // floating point and already fails in JsonInt64.
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<float> JsonFloat(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // The range test works on the double, because converting 1e300 to float first would be
    // undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<Vec2> JsonPoint(const json& value) {
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    auto x = JsonFloat(value[0]), y = JsonFloat(value[1]);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

const json* JsonMember(const json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

std::string JsonDescribe(const json& value) {
    // Lists and objects by their kind only: a file's whole subtree is no use in one line.
    if (value.is_structured()) return value.is_array() ? "a list" : "an object";
    if (value.is_null()) return "null";
    constexpr size_t kShort = 40;
    // The replace handler matters: dump throws on invalid UTF-8 by default, and this runs while a
    // problem is being reported.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kShort) text = text.substr(0, kShort) + "...";
    return std::string(value.type_name()) + " " + text;
}

// Keeps a reference to object, not a copy, so the JSON has to outlive this reader and also any
// member reference got from List or Object.
JsonFields::JsonFields(const json& object, Problem problem)
    : object_(object), problem_(std::move(problem)) {}

void JsonFields::Mismatch(std::string_view key, const char* what, const json& found) const {
    if (problem_)
        problem_("'" + std::string(key) + "' should be " + what + ", found " + JsonDescribe(found));
}

template <class T>
T JsonFields::Read(std::string_view key, T fallback, std::optional<T> (*get)(const json&),
                   const char* what) const {
    const json* member = JsonMember(object_, key);
    // A missing member stays silent, but one that is null counts as present and is reported as a
    // wrong type.
    if (!member) return fallback;
    if (auto value = get(*member)) return *value;
    Mismatch(key, what, *member);
    return fallback;
}

std::string JsonFields::String(std::string_view key, std::string fallback) const {
    return Read<std::string>(key, std::move(fallback), &JsonString, "a string");
}
bool JsonFields::Bool(std::string_view key, bool fallback) const {
    return Read<bool>(key, fallback, &JsonBool, "true or false");
}
int JsonFields::Int(std::string_view key, int fallback) const {
    return Read<int>(key, fallback, &JsonInt, "a whole number");
}
float JsonFields::Float(std::string_view key, float fallback) const {
    return Read<float>(key, fallback, &JsonFloat, "a number");
}

Vec2 JsonFields::Point(std::string_view key, Vec2 fallback) const {
    return Read<Vec2>(key, fallback, &JsonPoint, "[x, y]");
}

std::optional<std::string> JsonFields::RequiredString(std::string_view key) const {
    const json* member = JsonMember(object_, key);
    if (!member) {
        if (problem_) problem_("'" + std::string(key) + "' is missing");
        return std::nullopt;
    }
    // An empty string passes; a member of another type is reported and gives nothing.
    auto value = JsonString(*member);
    if (!value) Mismatch(key, "a string", *member);
    return value;
}

const json& JsonFields::Structured(std::string_view key, bool list) const {
    const json& empty = list ? EmptyList() : EmptyObject();
    const json* member = JsonMember(object_, key);
    if (!member) return empty;
    if (list ? member->is_array() : member->is_object()) return *member;
    Mismatch(key, list ? "a list" : "an object", *member);
    return empty;
}

const json& JsonFields::List(std::string_view key) const {
    return Structured(key, true);
}

const json& JsonFields::Object(std::string_view key) const {
    return Structured(key, false);
}

}  // namespace vh
