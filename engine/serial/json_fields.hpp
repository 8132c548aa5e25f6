#pragma once
// Typed reads of JSON values from files that never throw. nlohmann's own get<T>() and
// value() throw on a value of another type and convert numbers without a range check;
// these answer "nothing" instead, so a loader can log its one line and use its fallback.
//
//   JsonFields fields(object, [&](const std::string& p) { Log::Warning(file + ": " + p); });
//   std::string name = fields.String("name", "GameObject");   // wrong type: reported
//   float speed = fields.Float("speed", 1.0f);                 // 1e300: reported
//   for (const auto& item : fields.List("items")) ...          // missing: empty list
//
// A missing member gives the fallback silently; a member of the wrong type (or a number
// out of range) is reported as "'<key>' should be <what>, found <value>" and gives the
// fallback.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.hpp"

namespace vh {

// The value itself, when it is of that type and in range.
std::optional<std::string> JsonString(const nlohmann::json& value);
std::optional<bool> JsonBool(const nlohmann::json& value);
std::optional<int> JsonInt(const nlohmann::json& value);          // a whole number in int range
std::optional<long long> JsonInt64(const nlohmann::json& value);  // in long long range
std::optional<float> JsonFloat(const nlohmann::json& value);      // finite, in float range
std::optional<Vec2> JsonPoint(const nlohmann::json& value);       // [x, y] of such floats
// The member, or nullptr when value is not an object or has no such key.
const nlohmann::json* JsonMember(const nlohmann::json& value, std::string_view key);
// A value for messages: "number 1e+300", "string \"#zz\"", "null", "a list", "an object".
std::string JsonDescribe(const nlohmann::json& value);

class JsonFields {
  public:
    using Problem = std::function<void(const std::string& problem)>;
    JsonFields(const nlohmann::json& object, Problem problem);

    bool Has(std::string_view key) const { return JsonMember(object_, key) != nullptr; }
    std::string String(std::string_view key, std::string fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    Vec2 Point(std::string_view key, Vec2 fallback) const;
    // A member that must be there: reported as missing too.
    std::optional<std::string> RequiredString(std::string_view key) const;
    // The member when it is a list; an empty list when missing or of another type.
    const nlohmann::json& List(std::string_view key) const;
    // The member when it is an object; an empty object when missing or of another type.
    const nlohmann::json& Object(std::string_view key) const;

  private:
    template <class T>
    T Read(std::string_view key, T fallback, std::optional<T> (*get)(const nlohmann::json&),
           const char* what) const;
    void Mismatch(std::string_view key, const char* what, const nlohmann::json& found) const;
    const nlohmann::json& Structured(std::string_view key, bool list) const;

    const nlohmann::json& object_;
    Problem problem_;
};

}  // namespace vh
