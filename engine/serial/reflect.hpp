#pragma once
// Field reflection: a component lists its data fields once, in Reflect, and the same
// list reads scene files, writes state dumps and copies templates.
//
//   void Reflect(Reflector& r) override {
//       Behaviour::Reflect(r);
//       r.Field("spearSpeed", spearSpeed);
//       r.Field("spearPrefab", spearPrefab);   // template by name
//       r.Field("cam", cam);                   // Ref<Camera>: object by child path
//   }
//
// Supported: bool, int, float, std::string, Vec2, Vec3, Color, enums (as int), Ref<T>,
// PrefabRef, asset names (types with a std::string assetName), structs with a
// Reflect(Reflector&) member, and std::vector of any of these (not vector<bool>).
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/serial/prefab_ref.hpp"

namespace vh {

class Reflector;

// One reference field seen by a reflector: what it points at now, and how to set it.
struct RefSlot {
    GameObject* current = nullptr;
    std::function<void(GameObject*)> bind;
};

template <class T>
concept Reflectable = requires(T& t, Reflector& r) {
    t.Reflect(r);
};
template <class T>
concept NamedAsset = requires(T& t) {
    { t.assetName } -> std::same_as<std::string&>;
};

class Reflector {
  public:
    virtual ~Reflector() = default;
    virtual bool Reading() const = 0;

    template <class T>
    void Field(const char* name, T& value) {
        if (Key(name)) {
            Value(value);
            EndKey();
        }
    }

    virtual void Value(bool& v) = 0;
    virtual void Value(int& v) = 0;
    virtual void Value(float& v) = 0;
    virtual void Value(std::string& v) = 0;
    virtual void Value(Vec2& v) = 0;
    virtual void Value(Vec3& v) = 0;
    virtual void Value(Color& v) = 0;
    virtual void Value(PrefabRef& v) = 0;
    virtual void Value(RefSlot& slot) = 0;

    template <class T>
    requires std::is_enum_v<T>
    void Value(T& v) {
        int i = static_cast<int>(v);
        Value(i);
        v = static_cast<T>(i);
    }

    template <NamedAsset T>
    requires(!Reflectable<T>) void Value(T& v) { Value(v.assetName); }

    template <Reflectable T>
    void Value(T& v) {
        if (BeginObject()) {
            v.Reflect(*this);
            EndObject();
        }
    }

    template <class T>
    void Value(Ref<T>& ref) {
        RefSlot slot;
        if constexpr (std::is_same_v<T, GameObject>) {
            slot.current = ref.get();
            slot.bind = [&ref](GameObject* go) { ref.Reset(go); };
        } else {
            slot.current = ref ? &ref->gameObject() : nullptr;
            slot.bind = [&ref](GameObject* go) { ref.Reset(go ? go->GetComponent<T>() : nullptr); };
        }
        Value(slot);
    }

    template <class E>
    void Value(std::vector<E>& list) {
        static_assert(!std::is_same_v<E, bool>, "use std::vector<char> for flags");
        size_t n = BeginArray(list.size());
        if (Reading()) list.resize(n);
        for (size_t i = 0; i < n; ++i) {
            if (Element(i)) {
                Value(list[i]);
                EndElement();
            }
        }
        EndArray();
    }

  protected:
    virtual bool Key(const char* name) = 0;
    virtual void EndKey() = 0;
    virtual bool BeginObject() = 0;
    virtual void EndObject() = 0;
    virtual size_t BeginArray(size_t currentSize) = 0;
    virtual bool Element(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndArray() = 0;
};

}  // namespace vh
