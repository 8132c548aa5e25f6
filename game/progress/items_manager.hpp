#pragma once
// The shop's spear parts, which of them the player owns, and which tip, handle and end the
// spear carries. An item's name starts with its category digit: "1" tip (strength =
// damage), "2" handle (strength = penetration), "3" end (strength = extra preview dots).
// The catalogue comes from the scene, or from items/items.json when the scene sets none.
// Ownership is kept in "ItemsData.os" in the data folder, matched to the catalogue by
// name; the selections are stored as item names under "spearTip", "spearHandle" and
// "spearEnd".
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/balances.hpp"
#include "game/progress/save_file.hpp"

namespace vh {

// The settings keys of the selected tip, handle and end, in that order.
inline constexpr const char* kSpearSlotKeys[] = {"spearTip", "spearHandle", "spearEnd"};

struct ItemInfo {
    std::string name;  // "1_default", "2_oak", ...
    SpriteRef sprite;
    Vec2 shopPreviewOffset;
    int strength = 0;
    std::string extra;
    int price = 0;               // coins; 0 or less: owned from the start
    int superPrice = 0;          // 1 or more: paid in super coins instead of `price`
    float shopPreviewScale = 1;  // long thin parts are shown close up in their shop card

    Balances::Amount Cost() const {
        return superPrice >= 1 ? Balances::Amount{0, superPrice}
                               : Balances::Amount{std::max(price, 0), 0};
    }

    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("sprite", sprite);
        r.Field("shopPreviewOffset", shopPreviewOffset);
        r.Field("shopPreviewScale", shopPreviewScale);
        r.Field("strength", strength);
        r.Field("extra", extra);
        r.Field("price", price);
        r.Field("superPrice", superPrice);
    }
};

// Ownership of one catalogue item.
struct ItemSave {
    std::optional<std::string> itemName;  // none for an item never bought nor stored
    bool bought = false;
};

class ItemsManager : public Behaviour {
  public:
    std::vector<ItemInfo> items;
    // Parallel to `items` once loaded.
    std::vector<ItemSave> itemsBought;
    const ItemInfo* selectedTip = nullptr;
    const ItemInfo* selectedHandle = nullptr;
    const ItemInfo* selectedEnd = nullptr;

    void Awake() override;

    // Ownership from the file, then the three stored selections, each repaired to its
    // category's default when it names no catalogue item.
    void LoadItemsInfo();
    // Builds itemsBought from "ItemsData.os"; without a usable file every item counts as
    // not bought and a fresh file is written.
    void LoadItems();
    void SaveItems();
    const ItemInfo* GetItemByName(const std::string& name) const;
    // 0 for an unknown name.
    int GetIndexByName(const std::string& name) const;
    // Pays the price, marks the item owned, saves and selects it (through the shop while
    // the main menu is up, so that its cells and preview follow). False, with nothing
    // bought, when the balance does not hold the price or the catalogue lacks the name.
    bool BuyItem(const std::string& name);
    // Puts the item on the spear in its category's slot and stores the choice.
    void SelectItem(const ItemInfo& item);

    // Reads the catalogue from a JSON file in the assets folder; the three default parts
    // stand in when it is missing or broken. A name listed again is logged and left out.
    void LoadCatalogue(const std::string& file);
    // The three default parts, as built into the game.
    static std::vector<ItemInfo> DefaultParts();

    void Reflect(Reflector& r) override;

  private:
    void DropRepeatedNames(const std::string& file);

    SaveFile file_{"ItemsData.os"};
};

}  // namespace vh
