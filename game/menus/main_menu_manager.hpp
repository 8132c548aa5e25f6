#pragma once
// Controller of the main menu: the spear preview, the balances of the navigation bar, the
// bottom bar (a rewarded video for coins, the rate button), the shop and its item cells.
// It builds the level selection, warms the heavy screens up once behind the loading scene
// and then releases it, and runs the daily-reward check on the first menu of a run. Its
// tabs ("Levels", "Shop") open and close through the animator on its child "MainMenuUI".
//
// The shop shows one category at a time ("1" tips, "2" handles, "3" ends) in cells made
// once from `itemPrefab` and reused; a cell shows "Info/InfoText" (the strength),
// "Info/Icon" (the stat's icon), "Preview/PreviewIcon" (scaled by the item's
// shopPreviewScale inside the clipping "Preview"), and either "Price" (with "PriceText"
// and "IconHolder/CoinIcon", greyed while the balances do not cover it) while the item is
// for sale or "Select" (with "SelectText") once it is owned.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/prefab_ref.hpp"

namespace vh {

class Animator;
class Image;
struct ItemInfo;

class MainMenuManager : public Behaviour {
  public:
    Ref<GameObject> mainMenuUI;
    Ref<Animator> mainMenuAnim;
    Ref<GameObject> shop;
    Ref<GameObject> levels;
    Ref<GameObject> watchAd;
    Ref<GameObject> rate;
    PrefabRef itemPrefab;
    Ref<GameObject> itemsHolder;
    SpriteRef coinIcon;
    SpriteRef superCoinIcon;
    std::string currentCategory = "1";
    Ref<Image> previewTip;
    Ref<Image> previewHandle;
    Ref<Image> previewEnd;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FindVariables();
    Co LoadVariables();

    void SetUpShop();
    void SwitchCategory(const std::string& category);
    // Shows as many cells as the category has items; the shown ones are always the first.
    void MatchItemsAmount(const std::string& category);
    std::vector<const ItemInfo*> GetCategoryItems(const std::string& category) const;
    void RefreshItemPrice(const ItemInfo& item);
    // Asks to buy it when both balances cover it, else offers the currency popup.
    void BuyItem(const ItemInfo& item);
    void SelectItem(const ItemInfo& item);
    bool ItemSelected(const ItemInfo& item) const;
    // The key of the category's stat text, the message of its cells' info button.
    static std::string GetInfoTextForItem(const std::string& category);
    // The icon of the category's stat on its cells' info button.
    static SpriteRef GetStatIcon(const std::string& category);
    // The pictures the shop puts on its cells from code (the parts, the stat icons), for
    // decoding before the menu first draws them.
    static std::vector<std::string> ShopSprites();

    // The video offer shows whenever a video is ready, with an amount drawn each time it
    // appears; the rate button always.
    void RefreshBottom();
    static bool VideoReady();
    void RefreshNavbar();
    void RefreshPreview();
    void PlayUISFX();

    void Reflect(Reflector& r) override;

  private:
    GameObject* Cell(size_t index) const;
};

}  // namespace vh
