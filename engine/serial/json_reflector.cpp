/*
 * Moves component fields between C++ variables and JSON. JsonReader and JsonWriter each keep a
 * stack of node pointers whose top is the value at hand; Key and Element push a child when they
 * return true, and EndKey and EndElement pop it, so the calls have to be paired. The reader leaves
 * a variable alone when the JSON doesn't fit and reports the field's path, while the writer builds
 * its tree from the root down. FieldsToJson runs a component's Reflect over a writer.
 */
#include "engine/serial/json_reflector.hpp"

#include <algorithm>
#include <charconv>

#include "engine/serial/json_fields.hpp"

namespace vh {

using nlohmann::json;

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // value has 32 bits, enough for eight hex digits. stop has to reach the end, or "#12345G"
    // would pass with just the digits before the G.
    auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    // "#FF8000" gives 255, 128, 0. In the nine-character form alpha is the lowest byte, so red
    // moves up to bits 24 to 31.
    if (text.size() == 7)
        return Color::Rgba255((value >> 16) & 255, (value >> 8) & 255, value & 255);
    return Color::Rgba255(value >> 24, (value >> 16) & 255, (value >> 8) & 255, value & 255);
}

JsonReader::JsonReader(const json& source, Hooks hooks) : hooks_(std::move(hooks)) {
    stack_.push_back(&source);
}

// Call this after the fields are read: it compares the outermost object's keys with the names
// asked for so far.
std::vector<std::string> JsonReader::UnknownKeys() const {
    std::vector<std::string> out;
    const json& top = *stack_.front();
    if (!top.is_object()) return out;
    for (auto it = top.begin(); it != top.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (std::find(seenTopKeys_.begin(), seenTopKeys_.end(), key) == seenTopKeys_.end())
            out.push_back(key);
    }
    return out;
}

bool JsonReader::Key(const char* name) {
    const json& top = Top();
    // Recorded before the lookup and only at the outermost level, so a nested field's name can't
    // hide an unknown outer key.
    if (stack_.size() == 1) seenTopKeys_.emplace_back(name);
    if (!top.is_object()) return false;
    auto it = top.find(name);
    if (it == top.end()) return false;
    stack_.push_back(&*it);
    path_.emplace_back(name);
    return true;
}

void JsonReader::EndKey() {
    stack_.pop_back();
    path_.pop_back();
}

void JsonReader::Mismatch(const char* expected) {
    // The steps "items", "[2]", "", "speed" give items[2].speed: an index takes no dot, and the
    // empty step from BeginObject is skipped.
    std::string where;
    for (const auto& p : path_)
        if (!p.empty()) where += (where.empty() || p[0] == '[' ? "" : ".") + p;
    if (hooks_.problem)
        hooks_.problem("field '" + where + "' should be " + expected + ", found " +
                       JsonDescribe(Top()) + "; default kept");
}

void JsonReader::Value(bool& v) {
    if (Top().is_boolean())
        v = Top().get<bool>();
    else if (Top().is_number_integer())
        v = Top().get<int>() != 0;
    else
        Mismatch("a bool");
}

void JsonReader::Value(int& v) {
    if (auto i = JsonInt(Top()))
        v = *i;
    else if (Top().is_boolean())
        v = Top().get<bool>() ? 1 : 0;
    else
        Mismatch("an integer");
}

void JsonReader::Value(float& v) {
    if (auto f = JsonFloat(Top()))
        v = *f;
    else
        Mismatch("a number");
}

void JsonReader::Value(std::string& v) {
    if (Top().is_string())
        v = Top().get<std::string>();
    else
        Mismatch("a string");
}

bool JsonReader::Floats(size_t count, float* out) {
    const json& t = Top();
    if (!t.is_array() || t.size() < count) return false;
    // Collected here first, so a bad element halfway leaves out untouched. count may be at most 4,
    // and extra list elements are ignored.
    float read[4];
    for (size_t i = 0; i < count; ++i) {
        auto f = JsonFloat(t[i]);
        if (!f) return false;
        read[i] = *f;
    }
    std::copy(read, read + count, out);
    return true;
}

void JsonReader::Value(Vec2& v) {
    float f[2];
    if (Floats(2, f))
        v = {f[0], f[1]};
    else
        Mismatch("[x, y]");
}

void JsonReader::Value(Vec3& v) {
    float f[3] = {0, 0, 0};
    // [1, 2] fails the first try, passes the second and keeps z at 0.
    if (Floats(3, f) || Floats(2, f))
        v = {f[0], f[1], f[2]};
    else
        Mismatch("[x, y, z]");
}

void JsonReader::Value(Color& v) {
    const json& t = Top();
    float f[4] = {1, 1, 1, 1};
    if (t.is_string()) {
        if (auto c = ParseHexColor(t.get_ref<const std::string&>()))
            v = *c;
        else
            Mismatch("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    // With three numbers alpha keeps its starting value of 1.
    if (Floats(4, f) || Floats(3, f))
        v = {f[0], f[1], f[2], f[3]};
    else
        Mismatch("[r, g, b, a]");
}

void JsonReader::Value(PrefabRef& v) {
    if (Top().is_null()) {
        v = {};
        return;
    }
    if (!Top().is_string()) return Mismatch("a template name");
    v.name = Top().get<std::string>();
    v.data = hooks_.prefab ? hooks_.prefab(v.name) : nullptr;
}

void JsonReader::Value(RefSlot& slot) {
    if (Top().is_null()) return;
    if (!Top().is_string()) return Mismatch("an object path");
    if (hooks_.reference) hooks_.reference(Top().get<std::string>(), std::move(slot));
}

bool JsonReader::BeginObject() {
    if (Top().is_object()) {
        // Pushes the same node again with an empty step, so EndObject can pop both stacks just as
        // EndKey does.
        path_.emplace_back("");
        stack_.push_back(&Top());
        return true;
    }
    Mismatch("an object");
    return false;
}

void JsonReader::EndObject() {
    stack_.pop_back();
    path_.pop_back();
}

size_t JsonReader::BeginArray(size_t currentSize) {
    if (Top().is_array()) return Top().size();
    Mismatch("a list");
    // Hands back the present length, so a caller that resizes to the result keeps its items;
    // Element then refuses each index.
    return currentSize;
}

bool JsonReader::Element(size_t index) {
    if (!Top().is_array() || index >= Top().size()) return false;
    stack_.push_back(&Top()[index]);
    path_.push_back("[" + std::to_string(index) + "]");
    return true;
}

void JsonReader::EndElement() {
    stack_.pop_back();
    path_.pop_back();
}

void JsonReader::EndArray() {}

JsonWriter::JsonWriter() {
    stack_.push_back(&root_);
}

bool JsonWriter::Key(const char* name) {
    json& top = *stack_.back();
    if (!top.is_object()) top = json::object();
    stack_.push_back(&top[name]);
    return true;
}

void JsonWriter::EndKey() {
    stack_.pop_back();
}

bool JsonWriter::BeginObject() {
    *stack_.back() = json::object();
    return true;
}

size_t JsonWriter::BeginArray(size_t currentSize) {
    *stack_.back() = json::array();
    // The slots exist before Element takes a pointer into the array, since growing it later could
    // move nodes that stack_ points at.
    for (size_t i = 0; i < currentSize; ++i) stack_.back()->push_back(nullptr);
    return currentSize;
}

bool JsonWriter::Element(size_t index) {
    stack_.push_back(&(*stack_.back())[index]);
    return true;
}

void JsonWriter::EndElement() {
    stack_.pop_back();
}

void JsonWriter::Value(PrefabRef& v) {
    Put(v.name.empty() ? json(nullptr) : json(v.name));
}

void JsonWriter::Value(RefSlot& slot) {
    // The reader skips null without calling its reference hook, so an empty slot stays as it is on
    // loading.
    Put(slot.current ? json(slot.current->Path()) : json(nullptr));
}

json FieldsToJson(Component& component) {
    JsonWriter writer;
    component.Reflect(writer);
    return writer.Take();
}

}  // namespace vh
