#include "game/progress/items_manager.hpp"

#include "engine/storage/preferences.hpp"

namespace vh {
namespace {
struct Category {
    const char* key;
    const char* defaultItem;
};
constexpr Category kCategories[] = {
    {"spearTip", "1_default"}, {"spearHandle", "2_default"}, {"spearEnd", "3_default"}};
}  // namespace

std::vector<ItemInfo> ItemsManager::DefaultParts() {
    // Damage 1, penetration 1 (one body passed through), two extra preview dots.
    return {{"1_default", {"spear_tip_default"}, {}, 1, "", 0, 0},
            {"2_default", {"spear_handle_default"}, {}, 1, "", 0, 0},
            {"3_default", {"spear_end_default"}, {}, 2, "", 0, 0}};
}

void ItemsManager::Awake() {
    LoadItemsInfo();
}

void ItemsManager::LoadItemsInfo() {
    for (const Category& c : kCategories)
        if (!GetItemByName(Preferences::GetString(c.key)))
            Preferences::SetString(c.key, c.defaultItem);
    selectedTip = GetItemByName(Preferences::GetString("spearTip"));
    selectedHandle = GetItemByName(Preferences::GetString("spearHandle"));
    selectedEnd = GetItemByName(Preferences::GetString("spearEnd"));
}

const ItemInfo* ItemsManager::GetItemByName(const std::string& name) const {
    for (const ItemInfo& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

int ItemsManager::GetIndexByName(const std::string& name) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return 0;
}

void ItemsManager::Reflect(Reflector& r) {
    r.Field("items", items);
}

}  // namespace vh
