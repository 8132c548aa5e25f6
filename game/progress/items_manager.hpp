#pragma once
// The shop's spear parts and which tip, handle and end the spear carries. An item's name
// starts with its category digit: "1" tip (strength = damage), "2" handle (strength =
// penetration), "3" end (strength = extra preview dots). The selections are stored as
// item names under "spearTip", "spearHandle" and "spearEnd".
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

struct ItemInfo {
    std::string name;  // "1_default", "2_oak", ...
    SpriteRef sprite;
    Vec2 shopPreviewOffset;
    int strength = 0;
    std::string extra;
    int price = 0;
    int superPrice = 0;  // 1 or more: paid in super coins instead of `price`

    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("sprite", sprite);
        r.Field("shopPreviewOffset", shopPreviewOffset);
        r.Field("strength", strength);
        r.Field("extra", extra);
        r.Field("price", price);
        r.Field("superPrice", superPrice);
    }
};

class ItemsManager : public Behaviour {
  public:
    // The catalogue; a scene that sets none gets the three default parts.
    std::vector<ItemInfo> items = DefaultParts();
    const ItemInfo* selectedTip = nullptr;
    const ItemInfo* selectedHandle = nullptr;
    const ItemInfo* selectedEnd = nullptr;

    void Awake() override;

    // Repairs the three stored selections to the category defaults where they name no
    // catalogue item, then selects them.
    void LoadItemsInfo();
    const ItemInfo* GetItemByName(const std::string& name) const;
    // 0 for an unknown name.
    int GetIndexByName(const std::string& name) const;

    static std::vector<ItemInfo> DefaultParts();
    void Reflect(Reflector& r) override;
};

}  // namespace vh
