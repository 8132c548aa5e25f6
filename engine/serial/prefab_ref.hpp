#pragma once
// A template (prefab) named in a scene file; copied into a scene with Instantiate.
#include <memory>
#include <string>

namespace vh {

struct PrefabData;

struct PrefabRef {
    std::string name;
    std::shared_ptr<const PrefabData> data;  // absent when the name is unknown

    explicit operator bool() const { return data != nullptr; }
};

}  // namespace vh
