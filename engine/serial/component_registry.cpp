/*
 * Finds component entries by name and names by C++ type in two maps that AddType fills together,
 * so registration has to come before any lookup, and a miss gives null or an empty string.
 */
#include "engine/serial/component_registry.hpp"

namespace vh {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::AddType(ComponentType type, const std::type_info& info,
                                const std::vector<std::string>& aliases) {
    auto shared = std::make_shared<ComponentType>(std::move(type));
    names_[std::type_index(info)] = shared->name;
    byName_[shared->name] = shared;
    // Aliases point at the same entry, so finding a type by alias still yields its main name.
    for (const auto& alias : aliases) byName_[alias] = shared;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const std::string& ComponentRegistry::NameOf(const std::type_info& type) const {
    static const std::string none;
    auto it = names_.find(std::type_index(type));
    return it == names_.end() ? none : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    // An alias key differs from its entry's name, which keeps aliases out of the list.
    for (const auto& [name, type] : byName_)
        if (name == type->name) out.push_back(name);
    return out;
}

const std::string& RegisteredNameOf(const std::type_info& type) {
    return ComponentRegistry::Instance().NameOf(type);
}

}  // namespace vh
