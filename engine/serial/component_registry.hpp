#pragma once
// Component types by name, so scene files can name them. One explicit list registers
// every type (RegisterEngineComponents, and the game's own list); self-registering
// statics would be dropped by the linker.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.hpp"

namespace vh {

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    int order = 0;
    unsigned hooks = 0;
};

class ComponentRegistry {
  public:
    static ComponentRegistry& Instance();

    template <class T>
    void Add(const std::string& name, std::vector<std::string> aliases = {}) {
        ComponentType type{name, [] { return std::make_unique<T>(); }, 0, 0};
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            type.order = T::kExecutionOrder;
            type.hooks = HooksOf<T>();
        }
        AddType(std::move(type), typeid(T), aliases);
    }

    const ComponentType* Find(const std::string& name) const;
    const std::string& NameOf(const std::type_info& type) const;
    std::vector<std::string> Names() const;

  private:
    void AddType(ComponentType type, const std::type_info& info,
                 const std::vector<std::string>& aliases);
    std::map<std::string, std::shared_ptr<ComponentType>> byName_;
    std::map<std::type_index, std::string> names_;
};

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace vh
