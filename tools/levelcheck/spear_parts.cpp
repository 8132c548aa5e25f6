/*
 * Turns the user's choice of spear into three item names and makes it the current selection.
 * ChooseParts checks named parts against the catalogue and explains a refusal through `error`;
 * SelectParts then stores the names and reloads the items.
 */
#include "tools/levelcheck/spear_parts.hpp"

#include <sstream>
#include <vector>

#include "engine/storage/preferences.hpp"
#include "game/progress/items_manager.hpp"

namespace vh {
namespace {
// Preference keys in the order tip, handle, end; kSlotNames and the slot digits follow the same
// order.
constexpr const char* kSlots[] = {"spearTip", "spearHandle", "spearEnd"};
constexpr const char* kSlotNames[] = {"tip", "handle", "end"};

// An item's slot is the first character of its name: '1' tip, '2' handle, '3' end.
std::string Strongest(const ItemsManager& items, char slot) {
    // The strict comparison keeps the first of equally strong items. A slot with no items falls
    // back to its default name, such as "1_default".
    const ItemInfo* best = nullptr;
    for (const ItemInfo& item : items.items)
        if (!item.name.empty() && item.name[0] == slot && (!best || item.strength > best->strength))
            best = &item;
    return best ? best->name : std::string(1, slot) + "_default";
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    // An empty part in the middle is kept, but a trailing comma adds none: "a,b," gives two parts
    // and fails the count of three.
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    return parts;
}
}  // namespace

std::optional<SpearParts> ChooseParts(const ItemsManager& items, const std::string& choice,
                                      std::string& error) {
    if (choice == "default") return SpearParts{"1_default", "2_default", "3_default"};
    if (choice == "best")
        return SpearParts{Strongest(items, '1'), Strongest(items, '2'), Strongest(items, '3')};
    std::vector<std::string> names = Split(choice);
    if (names.size() != 3) {
        error = "parts: want \"default\", \"best\" or TIP,HANDLE,END, got \"" + choice + "\"";
        return std::nullopt;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // Index 0, 1, 2 maps to '1', '2', '3', so the parts must be named in that order.
        const char slot = char('1' + i);
        if (!items.GetItemByName(names[i]) || names[i][0] != slot) {
            error = "parts: \"" + names[i] + "\" is not a " + kSlotNames[i] + " in the catalogue";
            return std::nullopt;
        }
    }
    return SpearParts{names[0], names[1], names[2]};
}

void SelectParts(ItemsManager& items, const SpearParts& parts) {
    Preferences::SetString(kSlots[0], parts.tip);
    Preferences::SetString(kSlots[1], parts.handle);
    Preferences::SetString(kSlots[2], parts.end);
    // Comes last so that the reload runs with all three new names stored.
    items.LoadItemsInfo();
}

std::string Describe(const SpearParts& parts) {
    return parts.tip + ", " + parts.handle + ", " + parts.end;
}

}  // namespace vh
