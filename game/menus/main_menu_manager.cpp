/*
 * Runs the main menu: finds its parts by path, fills a fixed set of shop cells with one category
 * at a time, and redraws prices, balances, the preview and the video offer as they change. Awake
 * resolves the references the other methods use; Start then builds the cells and shows category
 * "1", while the LoadVariables coroutine handles the loading flags. An item's place in its
 * category's list is also the index of its cell, which ties SwitchCategory, RefreshItemPrice and
 * Cell together. Buying goes only as far as opening a popup here, while selecting takes effect at
 * once through the items manager.
 */
#include "game/menus/main_menu_manager.hpp"

#include "engine/anim/animator.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/menus/confirm_popup.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/ui/ui_parts.hpp"

namespace vh {
namespace {

// The tabs use this pair both ways round: the chosen tab has a white face and a blue glyph, the
// others a blue face and a white glyph. White is also the normal tint of an affordable price.
const Color kCategoryBlue = Color::Rgba255(45, 170, 250, 255);
const Color kWhite = Color::Rgba255(255, 255, 255, 255);
// A price the balances do not cover: greyed, still pressable (it says why it cannot buy).
const Color kUnaffordable = Color::Rgba255(150, 150, 165, 255);
const Color kUnaffordableText = Color::Rgba255(215, 212, 222, 255);

// Null while there is no game manager, so callers check the result before using it.
ItemsManager* Items() {
    return GameManager::gm ? GameManager::gm->im : nullptr;
}

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void MainMenuManager::Awake() {
    FindVariables();
}

void MainMenuManager::FindVariables() {
    mainMenuUI = FindPart(gameObject(), "MainMenuUI");
    // The paths below all start at this object. Without it the other references keep what they
    // had, which is why the methods test them before use.
    if (!mainMenuUI) return;
    GameObject& ui = *mainMenuUI;
    mainMenuAnim = ui.GetComponent<Animator>();
    shop = FindPart(ui, "Shop");
    levels = FindPart(ui, "Levels");
    watchAd = FindPart(ui, "Menu/Bottom/WatchAd");
    rate = FindPart(ui, "Menu/Bottom/Rate");
    itemsHolder = FindPart(ui, "Shop/Holder/Items");
    previewTip = PartImage(ui, "Preview/Holder/Spear/Tip");
    previewHandle = PartImage(ui, "Preview/Holder/Spear/Handle");
    previewEnd = PartImage(ui, "Preview/Holder/Spear/End");
}

void MainMenuManager::Start() {
    StartCoroutine(LoadVariables());
    currentCategory = "1";
    // The cells must exist before SwitchCategory fills them, as it stops at the first one missing.
    SetUpShop();
    SwitchCategory("1");
}

Co MainMenuManager::LoadVariables() {
    RefreshPreview();
    RefreshNavbar();
    RefreshBottom();
    if (LevelsManager* store = LevelsManager::Current()) {
        // The parent is handed over before the levels are spawned; it is null when the menu lacks
        // that part.
        store->stageParent =
            mainMenuUI ? mainMenuUI->Find("Levels/Holder/LevelSelection") : nullptr;
        store->SpawnLevels();
    }
    GameManager* gm = GameManager::gm.get();
    // The first menu of a run draws its heavy screens once behind the loading scene.
    if (SceneLoadingManager::loading && gm && !gm->menuPreloaded) {
        // The animator opens and closes these two tabs, so it is switched off while both are
        // forced on and comes back once they are hidden again.
        if (mainMenuAnim) mainMenuAnim->SetEnabled(false);
        Show(shop.get(), true);
        Show(levels.get(), true);
        co_await WaitSeconds(2.0f);
        Show(shop.get(), false);
        Show(levels.get(), false);
        if (mainMenuAnim) mainMenuAnim->SetEnabled(true);
        gm->menuPreloaded = true;
        co_await EndOfFrame();
    } else {
        co_await EndOfFrame();
    }
    // A short signal: "loaded" is true for a single end-of-frame wait and then drops, while
    // "loading" stays false.
    SceneLoadingManager::loaded = true;
    SceneLoadingManager::loading = false;
    co_await EndOfFrame();
    SceneLoadingManager::loaded = false;
    gm = GameManager::gm.get();
    // The flag lives on the game manager, not on this menu, so coming back to the menu later does
    // not run the daily check again.
    if (gm && !gm->menuLoaded) {
        if (gm->popup) gm->popup->CheckDailyReward();
        gm->menuLoaded = true;
    }
}

// An item belongs to the category its name starts with, so "2..." is in category "2". The pointers
// lead into the items manager's own list, whose elements must stay in place while they are used.
// An empty category finds nothing, although every name starts with an empty text.
std::vector<const ItemInfo*> MainMenuManager::GetCategoryItems(const std::string& category) const {
    std::vector<const ItemInfo*> found;
    if (ItemsManager* items = Items())
        for (const ItemInfo& item : items->items)
            if (!category.empty() && item.name.starts_with(category)) found.push_back(&item);
    return found;
}

void MainMenuManager::SetUpShop() {
    if (!itemsHolder) return;
    // Enough cells for the largest category serve all three: with 5, 7 and 4 items, 7 cells are
    // made.
    size_t most = 0;
    for (const char* category : {"1", "2", "3"})
        most = std::max(most, GetCategoryItems(category).size());
    while (itemsHolder->ChildCount() < most) {
        GameObject* cell = Instantiate(itemPrefab, itemsHolder.get());
        // Without a new child the count would not grow and the loop would not end.
        if (!cell) return;
        // The count already includes the new cell, so the first one in an empty holder is "Item0".
        cell->name =
            "Item" + std::to_string(itemsHolder->ChildCount() - 1);  // paths can tell them apart
    }
}

GameObject* MainMenuManager::Cell(size_t index) const {
    return itemsHolder && index < itemsHolder->ChildCount() ? itemsHolder->Child(index) : nullptr;
}

void MainMenuManager::MatchItemsAmount(const std::string& category) {
    if (!itemsHolder) return;
    // With 4 items and 7 cells, cells 0 to 3 are shown and 4 to 6 hidden.
    const size_t wanted = GetCategoryItems(category).size();
    for (size_t i = 0; i < itemsHolder->ChildCount(); ++i) Show(itemsHolder->Child(i), i < wanted);
}

void MainMenuManager::SwitchCategory(const std::string& category) {
    // Set before the cells are filled, because RefreshItemPrice looks items up in the current
    // category.
    currentCategory = category;
    MatchItemsAmount(category);
    const auto items = GetCategoryItems(category);
    const std::string info = GetInfoTextForItem(category);
    for (size_t i = 0; i < items.size(); ++i) {
        GameObject* cell = Cell(i);
        if (!cell) break;
        const ItemInfo& item = *items[i];
        SetPartText(*cell, "Info/InfoText", std::to_string(item.strength));
        if (Image* stat = PartImage(*cell, "Info/Icon")) stat->sprite = GetStatIcon(category);
        // The cells are reused, so their clicks are bound again on each switch, with the text key
        // of the new category.
        OnPartClick(*cell, "Info", [this, info] {
            PlayUISFX();
            OpenPopup("info", info, false);
        });
        if (Image* icon = PartImage(*cell, "Preview/PreviewIcon")) {
            icon->sprite = item.sprite;
            icon->transform().localPosition = {item.shopPreviewOffset.x, item.shopPreviewOffset.y,
                                               0};
            icon->transform().localScale = {item.shopPreviewScale, item.shopPreviewScale};
        }
        RefreshItemPrice(item);
    }
    if (GameObject* tabs = mainMenuUI ? mainMenuUI->Find("Shop/Categories") : nullptr) {
        for (const auto& tab : tabs->children()) {
            // Tabs are matched by object name: category "2" lights the tab called "Category2".
            const bool chosen = tab->name == "Category" + category;
            if (Image* face = tab->GetComponent<Image>())
                face->color = chosen ? kWhite : kCategoryBlue;
            if (Image* glyph = PartImage(*tab, "CategoryIcon"))
                glyph->color = chosen ? kCategoryBlue : kWhite;
        }
    }
}

void MainMenuManager::RefreshItemPrice(const ItemInfo& item) {
    const auto items = GetCategoryItems(currentCategory);
    // Compares addresses, not names, so the item must be the element in the items manager's list
    // and not a copy. An item of a category not on show is not found, and nothing is redrawn.
    auto at = std::find(items.begin(), items.end(), &item);
    ItemsManager* store = Items();
    GameObject* cell = at == items.end() ? nullptr : Cell(size_t(at - items.begin()));
    if (!cell || !store) return;
    // The bounds check below also covers a negative index, which becomes a huge number when cast
    // to size_t.
    const size_t index = size_t(store->GetIndexByName(item.name));
    // A part with no price in either currency comes with the spear; one priced in super
    // coins alone is still for sale.
    const bool owned = (index < store->itemsBought.size() && store->itemsBought[index].bought) ||
                       (item.price <= 0 && item.superPrice <= 0);
    Show(cell->Find("Price"), !owned);
    Show(cell->Find("Select"), owned);
    if (owned) {
        // The click keeps this value as it is now. After a change of selection, both the old and
        // the new part need a refresh, which SelectItem does.
        const bool selected = ItemSelected(item);
        SetPartLocalized(*cell, "Select/SelectText", selected ? "selected" : "select");
        OnPartClick(*cell, "Select", [this, &item, selected] {
            PlayUISFX();
            if (!selected) SelectItem(item);
        });
        return;
    }
    // A super coin price of 1 or more decides both the number and the icon: an item at 100 coins
    // and 3 super coins shows 3.
    const bool super = item.superPrice >= 1;
    SetPartText(*cell, "Price/PriceText", std::to_string(super ? item.superPrice : item.price));
    if (Image* icon = PartImage(*cell, "Price/IconHolder/CoinIcon"))
        icon->sprite = super ? superCoinIcon : coinIcon;
    const bool affordable = Balances::CanAfford(item.Cost());
    if (Image* face = PartImage(*cell, "Price")) face->color = affordable ? kWhite : kUnaffordable;
    if (GameObject* label = cell->Find("Price/PriceText"))
        if (auto* text = label->GetComponent<Text>())
            text->color = affordable ? kWhite : kUnaffordableText;
    // The click holds a reference into the items manager's list, so that list must not move its
    // elements while the cell is bound.
    OnPartClick(*cell, "Price", [this, &item] {
        PlayUISFX();
        BuyItem(item);
    });
}

void MainMenuManager::BuyItem(const ItemInfo& item) {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    // Checked again at the press, as the balances may have changed since the price was drawn.
    if (Balances::CanAfford(item.Cost())) {
        // The request has three fields split by "|": "shop", the item's name and the price in
        // words, such as "250 coins".
        const std::string price = item.superPrice >= 1
                                      ? std::to_string(item.superPrice) + " super coins"
                                      : std::to_string(item.price) + " coins";
        OpenPopup("confirm", "shop|" + item.name + "|" + price, false);
    } else if (gm->popup) {
        ConfirmPopup::NotEnough(*gm->popup, item.superPrice >= 1);
    }
}

void MainMenuManager::SelectItem(const ItemInfo& item) {
    ItemsManager* store = Items();
    // The first character picks the spear slot, so '2' gives index 1 below; any other start would
    // read outside the three keys.
    if (!store || item.name.empty() || item.name[0] < '1' || item.name[0] > '3') return;
    // Read before the new part is selected, so that the cell of the part given up can be found and
    // redrawn.
    const std::string previous = Preferences::GetString(kSpearSlotKeys[item.name[0] - '1']);
    store->SelectItem(item);
    if (const ItemInfo* before = store->GetItemByName(previous)) RefreshItemPrice(*before);
    RefreshItemPrice(item);
    RefreshPreview();
}

bool MainMenuManager::ItemSelected(const ItemInfo& item) const {
    // All three slots are searched, whatever the item's category; item names must therefore be
    // unique across them.
    for (const char* key : kSpearSlotKeys)
        if (Preferences::GetString(key) == item.name) return true;
    return false;
}

// A further category would also need its text in GetInfoTextForItem, a place in the category lists
// of SetUpShop and ShopSprites, and a wider range in SelectItem.
SpriteRef MainMenuManager::GetStatIcon(const std::string& category) {
    if (category == "1") return {"icon_stat_damage"};
    if (category == "2") return {"icon_stat_penetration"};
    if (category == "3") return {"icon_stat_aim"};
    return {};
}

std::vector<std::string> MainMenuManager::ShopSprites() {
    std::vector<std::string> names;
    for (const char* category : {"1", "2", "3"}) names.push_back(GetStatIcon(category).assetName);
    // Before the items manager exists, the list holds only the three stat icons. Items that share
    // a sprite put its name in more than once.
    if (ItemsManager* items = Items())
        for (const ItemInfo& item : items->items) names.push_back(item.sprite.assetName);
    return names;
}

std::string MainMenuManager::GetInfoTextForItem(const std::string& category) {
    if (category == "1") return "statDamage";
    if (category == "2") return "statPenetration";
    if (category == "3") return "statTrajectory";
    return "";
}

bool MainMenuManager::VideoReady() {
    AdsManager* ads = AdsManager::ads.get();
    // The list of amounts must not be empty, since RefreshBottom draws an index from it.
    return ads && ads->RewardedAdLoaded() && !ads->rewardedAds.empty();
}

// A video becomes ready at any time (the first one a second after start, the next ones
// after each video), so the offer follows it rather than only the tab changes.
void MainMenuManager::Update() {
    // Compares what is shown with what is ready, so the bar is redrawn only on a change. Redrawing
    // each frame would draw a new amount each time.
    if (watchAd && watchAd->activeSelf() != VideoReady()) RefreshBottom();
}

void MainMenuManager::RefreshBottom() {
    AdsManager* ads = AdsManager::ads.get();
    if (VideoReady()) {
        Show(watchAd.get(), true);
        // VideoReady has just shown that the ads manager exists and has amounts to draw from.
        const int amount = ads->rewardedAds[size_t(Random::Below(int(ads->rewardedAds.size())))];
        if (watchAd) {
            SetPartLocalized(*watchAd, "InfoText", {"watchAdCoins", {std::to_string(amount)}});
            // The click captures the drawn amount, so the reward matches the number in the text.
            OnPartClick(*watchAd, "", [amount] {
                AdsManager* now = AdsManager::ads.get();
                if (!now) return;
                now->ShowRewardedAd();
                now->currentReward = amount;
                now->currentlySupercoins = false;
            });
        }
    } else {
        Show(watchAd.get(), false);
    }
    Show(rate.get(), true);
}

void MainMenuManager::RefreshNavbar() {
    GameManager* gm = GameManager::gm.get();
    if (!mainMenuUI || !gm) return;
    SetPartText(*mainMenuUI, "NavBar/Coins/CoinsText", std::to_string(gm->coins));
    SetPartText(*mainMenuUI, "NavBar/SuperCoins/SuperCoinsText", std::to_string(gm->superCoins));
    // What the balances now cover shows on the prices at once.
    for (const ItemInfo* item : GetCategoryItems(currentCategory)) RefreshItemPrice(*item);
}

void MainMenuManager::RefreshPreview() {
    ItemsManager* store = Items();
    if (!store) return;
    // The order must follow kSpearSlotKeys: tip, handle, end. A slot whose stored name matches no
    // item keeps its present picture.
    Ref<Image>* slots[] = {&previewTip, &previewHandle, &previewEnd};
    for (size_t i = 0; i < 3; ++i)
        if (const ItemInfo* item = store->GetItemByName(Preferences::GetString(kSpearSlotKeys[i])))
            if (*slots[i]) (*slots[i])->sprite = item->sprite;
}

void MainMenuManager::PlayUISFX() {
    SoundManager::Play("UISFX");
}

void MainMenuManager::Reflect(Reflector& r) {
    r.Field("mainMenuUI", mainMenuUI);
    r.Field("mainMenuAnim", mainMenuAnim);
    r.Field("shop", shop);
    r.Field("levels", levels);
    r.Field("watchAd", watchAd);
    r.Field("rate", rate);
    // The item prefab and the two coin icons are set by no method of this class, while the scene
    // references around them are looked up again in Awake.
    r.Field("itemPrefab", itemPrefab);
    r.Field("itemsHolder", itemsHolder);
    r.Field("coinIcon", coinIcon);
    r.Field("superCoinIcon", superCoinIcon);
    r.Field("currentCategory", currentCategory);
    r.Field("previewTip", previewTip);
    r.Field("previewHandle", previewHandle);
    r.Field("previewEnd", previewEnd);
}

}  // namespace vh
