/*
 * Keeps one table of layer names shared by all callers and finds slots by linear search, first
 * match winning.
 */
#include "engine/scene/layers.hpp"

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static ProcessWide<std::array<std::string, Layers::kCount>> names{
        std::array<std::string, Layers::kCount>{"Default", "TransparentFX", "Ignore Raycast", "",
                                                "Water", "UI"}};
    return *names;
}
}  // namespace

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

int Layers::FromName(std::string_view name) {
    // Unnamed slots hold "", so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

unsigned Layers::Mask(std::string_view name) {
    int layer = FromName(name);
    // With the initial names "UI" is slot 5, so the mask is 1u << 5 = 32.
    return layer < 0 ? 0u : 1u << layer;
}

}  // namespace vh
