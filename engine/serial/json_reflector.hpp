#pragma once
// Reflectors over JSON: the reader fills fields from a scene file's component object
// (and reports keys no field took), the writer dumps fields back out.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/reflect.hpp"

namespace vh {

class JsonReader : public Reflector {
  public:
    struct Hooks {
        // A reference field asks for the object at a child path.
        std::function<void(const std::string& path, RefSlot slot)> reference;
        // A template field asks for a template by name.
        std::function<std::shared_ptr<const PrefabData>(const std::string& name)> prefab;
        // A problem with the data: where it is and what it is.
        std::function<void(const std::string& problem)> problem;
    };

    JsonReader(const nlohmann::json& source, Hooks hooks);
    bool Reading() const override { return true; }

    // Keys of the top object that no field read (besides "type").
    std::vector<std::string> UnknownKeys() const;

    using Reflector::Value;
    void Value(bool& v) override;
    void Value(int& v) override;
    void Value(float& v) override;
    void Value(std::string& v) override;
    void Value(Vec2& v) override;
    void Value(Vec3& v) override;
    void Value(Color& v) override;
    void Value(PrefabRef& v) override;
    void Value(RefSlot& slot) override;

  protected:
    bool Key(const char* name) override;
    void EndKey() override;
    bool BeginObject() override;
    void EndObject() override;
    size_t BeginArray(size_t currentSize) override;
    bool Element(size_t index) override;
    void EndElement() override;
    void EndArray() override;

  private:
    const nlohmann::json& Top() const { return *stack_.back(); }
    void Mismatch(const char* expected);
    bool Floats(size_t count, float* out);

    Hooks hooks_;
    std::vector<const nlohmann::json*> stack_;
    std::vector<std::string> path_;
    std::vector<std::string> seenTopKeys_;
};

class JsonWriter : public Reflector {
  public:
    JsonWriter();
    bool Reading() const override { return false; }
    nlohmann::json Take() { return std::move(root_); }

    using Reflector::Value;
    void Value(bool& v) override { Put(v); }
    void Value(int& v) override { Put(v); }
    void Value(float& v) override { Put(v); }
    void Value(std::string& v) override { Put(v); }
    void Value(Vec2& v) override { Put(nlohmann::json::array({v.x, v.y})); }
    void Value(Vec3& v) override { Put(nlohmann::json::array({v.x, v.y, v.z})); }
    void Value(Color& v) override { Put(nlohmann::json::array({v.r, v.g, v.b, v.a})); }
    void Value(PrefabRef& v) override;
    void Value(RefSlot& slot) override;

  protected:
    bool Key(const char* name) override;
    void EndKey() override;
    bool BeginObject() override;
    void EndObject() override {}
    size_t BeginArray(size_t currentSize) override;
    bool Element(size_t index) override;
    void EndElement() override;
    void EndArray() override {}

  private:
    void Put(nlohmann::json value) { *stack_.back() = std::move(value); }
    nlohmann::json root_ = nlohmann::json::object();
    std::vector<nlohmann::json*> stack_;
};

// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

// The fields of one component as JSON (for dumps and tools).
nlohmann::json FieldsToJson(Component& component);

}  // namespace vh
