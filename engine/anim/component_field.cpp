/*
 * Reads or writes one Color or Vec2 field of a component by its reflected name, without knowing
 * the component's type. Each call runs the component's whole Reflect with a visitor that lets a
 * single key through and copies the value in the direction asked for. The result is false when no
 * field of that name and type was met, and a read then leaves the caller's value unchanged.
 */
#include "engine/anim/component_field.hpp"

#include <cstring>

#include "engine/serial/reflect.hpp"

namespace vh {
namespace {

// Visits only the named field; every other field is skipped by Key().
template <class T>
class OneField : public Reflector {
  public:
    OneField(const char* name, T& value, bool write) : name_(name), value_(value), write_(write) {}
    // Seen from the reflector: writing to the component means that the reflector supplies the
    // data, as when loading.
    bool Reading() const override { return write_; }
    bool found() const { return found_; }

    using Reflector::Value;
    void Value(bool&) override {}
    void Value(int&) override {}
    void Value(float&) override {}
    void Value(std::string&) override {}
    void Value(Vec2& v) override { Visit(v); }
    void Value(Vec3&) override {}
    void Value(Color& v) override { Visit(v); }
    void Value(PrefabRef&) override {}
    void Value(RefSlot&) override {}

  protected:
    // Once a field has matched, later ones of the same name are refused, so the first one counts.
    bool Key(const char* name) override { return !found_ && std::strcmp(name, name_) == 0; }
    void EndKey() override {}
    bool BeginObject() override { return false; }
    void EndObject() override {}
    size_t BeginArray(size_t currentSize) override { return currentSize; }
    bool Element(size_t) override { return false; }
    void EndElement() override {}
    void EndArray() override {}

  private:
    template <class U>
    void Visit(U& field) {
        // A field with the right name but the other type is left alone and found_ stays false, so
        // the caller sees it as absent.
        if constexpr (std::is_same_v<U, T>) {
            if (write_)
                field = value_;
            else
                value_ = field;
            found_ = true;
        }
    }

    const char* name_;
    T& value_;
    bool write_;
    bool found_ = false;
};

template <class T>
bool Access(Component& component, const char* name, T& value, bool write) {
    OneField<T> field(name, value, write);
    component.Reflect(field);
    return field.found();
}

}  // namespace

bool ReadField(Component& c, const char* name, Color& value) {
    return Access(c, name, value, false);
}
bool WriteField(Component& c, const char* name, Color value) {
    return Access(c, name, value, true);
}
bool ReadField(Component& c, const char* name, Vec2& value) {
    return Access(c, name, value, false);
}
bool WriteField(Component& c, const char* name, Vec2 value) {
    return Access(c, name, value, true);
}

}  // namespace vh
