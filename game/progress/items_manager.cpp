/*
 * Loads the catalogue, joins it with the stored ownership and keeps one selected item per spear
 * slot. Awake runs these steps in a fixed order, since each needs the one before. Ownership
 * entries share their index with the catalogue and the selections point into its vector, so adding
 * or removing items after loading would break both.
 */
#include "game/progress/items_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/serial/json_reflector.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/save_records.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace vh {
namespace {
// Ties a name's leading digit to its settings key, its fallback item and the member holding the
// selection, so the three slots can share the same loops.
struct Category {
    char digit;
    const char* key;
    const char* defaultItem;
    const ItemInfo* ItemsManager::*slot;
};
constexpr Category kCategories[] = {
    {'1', "spearTip", "1_default", &ItemsManager::selectedTip},
    {'2', "spearHandle", "2_default", &ItemsManager::selectedHandle},
    {'3', "spearEnd", "3_default", &ItemsManager::selectedEnd}};

// The first character alone decides: "2_oak" is a handle. An empty name or another first character
// gives null.
const Category* CategoryOf(const std::string& itemName) {
    for (const Category& c : kCategories)
        if (!itemName.empty() && itemName[0] == c.digit) return &c;
    return nullptr;
}
}  // namespace

std::vector<ItemInfo> ItemsManager::DefaultParts() {
    // Damage 1, penetration 1 (one body passed through), two extra preview dots.
    return {{"1_default", {"spear_tip_default"}, {}, 1, "", 0, 0},
            {"2_default", {"spear_handle_default"}, {}, 1, "", 0, 0},
            {"3_default", {"spear_end_default"}, {}, 2, "", 0, 0}};
}

void ItemsManager::Awake() {
    // A list already set by the scene is kept as it is, and the file is then not read.
    if (items.empty()) LoadCatalogue("items/items.json");
    LoadItemsInfo();
}

void ItemsManager::LoadCatalogue(const std::string& file) {
    auto text = Assets::ReadText(file);
    auto json = text ? ParseJsonFile(*text, file) : std::nullopt;
    if (!text) Log::Warning(Assets::PathOf(file).string() + ": missing; only the default parts");
    if (json && json->is_object()) {
        JsonReader::Hooks hooks;
        hooks.problem = [&file](const std::string& p) { Log::Warning(file + ": " + p); };
        JsonReader reader(*json, hooks);
        Reflect(reader);
    } else if (json) {
        Log::Warning(file + ": should be an object with \"items\"; only the default parts");
    }
    // The spear needs a part in every slot, whatever the file holds.
    for (const ItemInfo& part : DefaultParts()) {
        if (GetItemByName(part.name)) continue;
        // Reported one by one only for a file that could be parsed; otherwise the defaults are
        // added without this warning.
        if (text && json) Log::Warning(file + ": no \"" + part.name + "\"; the built-in one used");
        items.push_back(part);
    }
}

void ItemsManager::LoadItemsInfo() {
    LoadItems();
    // Names are repaired in the settings first, so that the second loop can turn them into
    // pointers. This relies on the catalogue holding the default parts.
    for (const Category& c : kCategories)
        if (!GetItemByName(Preferences::GetString(c.key)))
            Preferences::SetString(c.key, c.defaultItem);
    for (const Category& c : kCategories)
        this->*c.slot = GetItemByName(Preferences::GetString(c.key));
}

void ItemsManager::LoadItems() {
    // An item that the stored file does not know keeps this blank entry: no name, not bought.
    itemsBought.assign(items.size(), ItemSave{});
    auto stored = file_.Load(&DecodeItemSaves);
    if (!stored) {
        for (size_t i = 0; i < items.size(); ++i) itemsBought[i] = {items[i].name, false};
        SaveItems();
        return;
    }
    // Matched by name, so a catalogue that changed keeps every owned item it still has.
    for (size_t i = 0; i < items.size(); ++i)
        for (const ItemSaveRecord& record : *stored)
            if (record.itemName == items[i].name) itemsBought[i] = {record.itemName, record.bought};
}

// Writes the entries of the current catalogue only, so ownership of an item that has left it is
// gone after the next save.
void ItemsManager::SaveItems() {
    std::vector<ItemSaveRecord> records;
    records.reserve(itemsBought.size());
    for (const ItemSave& entry : itemsBought) records.push_back({entry.itemName, entry.bought});
    file_.Store(EncodeItemSaves(records));
}

const ItemInfo* ItemsManager::GetItemByName(const std::string& name) const {
    for (const ItemInfo& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

// Zero is also the index of the first item, so a caller must know that the name exists.
int ItemsManager::GetIndexByName(const std::string& name) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return 0;
}

bool ItemsManager::BuyItem(const std::string& name) {
    const ItemInfo* item = GetItemByName(name);
    // GetIndexByName would answer 0 and hand the first item over for nothing.
    if (!item) {
        Log::Warning("Buying \"" + name + "\": no such item in the catalogue; nothing bought");
        return false;
    }
    // Payment comes before any change, so a refused one leaves ownership and selection untouched.
    if (!Balances::Spend(item->Cost())) return false;
    const size_t index = GetIndexByName(name);
    // The name is written too, as the entry may still be blank.
    if (index < itemsBought.size()) itemsBought[index] = {name, true};
    SaveItems();
    // The shop's selection redraws its cells and the preview as well.
    if (GameManager* gm = GameManager::gm.get(); gm && gm->mm)
        gm->mm->SelectItem(*item);
    else
        SelectItem(*item);
    return true;
}

void ItemsManager::SelectItem(const ItemInfo& item) {
    const Category* category = CategoryOf(item.name);
    if (!category) return;
    // The address is kept, so the argument must be an element of items, not a temporary copy.
    this->*category->slot = &item;
    Preferences::SetString(category->key, item.name);
}

// LoadCatalogue reads its JSON through this as well, so the file uses the same "items" key.
void ItemsManager::Reflect(Reflector& r) {
    r.Field("items", items);
}

}  // namespace vh
