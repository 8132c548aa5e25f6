/*
 * Checks how owned parts are loaded, bought, charged and saved, and then the game's real
 * catalogue. Most tests put a file or preferences in place, start the game with Boot() or Open(),
 * act through ItemsManager and read the result back from the disk with Saved(), so that memory and
 * file are both covered. Ownership in memory follows the catalogue's order, while the file is
 * matched by name. The last two tests use a separate manager that only loads the catalogue.
 */
#include "game/progress/items_manager.hpp"

#include <gmock/gmock.h>

#include <set>

#include "engine/platform/assets.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/save_records.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fixture catalogue: 1_default, 1_fork, 2_default, 2_oak (500 coins), 2_steel (3 super
// coins, or 500 coins), 3_default.
class ItemsTest : public GameplayTest {
  protected:
    ItemsManager& items() { return *GameManager::gm->im; }
    std::filesystem::path File() const { return DataFolder::PathOf("ItemsData.os"); }
    // Reads the file itself and not the manager's memory. It must exist and decode, since both
    // results are used without a check.
    std::vector<ItemSaveRecord> Saved() const { return DecodeItemSaves(*ReadFile(File())).value(); }
    // Call it before Boot(), which is when the file is read. A failed ASSERT here leaves only this
    // helper and not the calling test.
    void Store(const std::vector<ItemSaveRecord>& records) {
        ASSERT_TRUE(WriteFileAtomically(File(), EncodeItemSaves(records).value()));
    }
    std::vector<std::string> Selected() {
        return {items().selectedTip->name, items().selectedHandle->name, items().selectedEnd->name};
    }
};

TEST_F(ItemsTest, AFirstLaunchOwnsNothingAndCarriesTheDefaultParts) {
    Boot();
    const std::vector<ItemSaveRecord> saved = Saved();
    ASSERT_EQ(saved.size(), 6u);
    // One record for each catalogue item, in catalogue order. The default parts are stored as not
    // bought too; being free is what makes them usable.
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(saved[i], (ItemSaveRecord{items().items[i].name, false}));
    EXPECT_THAT(Selected(), ElementsAre("1_default", "2_default", "3_default"));
    EXPECT_EQ(prefs.GetString("spearTip"), "1_default");
}

TEST_F(ItemsTest, OwnershipIsMatchedByNameAndSelectionsAreRepaired) {
    // Written by a build whose catalogue lacked 2_oak and had a tip since dropped.
    Store({{"1_gone", true}, {"2_steel", true}, {"1_fork", false}, {"1_fork", true}});
    // A selected part that left the catalogue falls back to the slot's default, and the repair is
    // written to the preferences. The handle chosen next is owned, so it stays.
    prefs.SetString("spearTip", "1_gone");
    prefs.SetString("spearHandle", "2_steel");
    Boot();
    const std::vector<ItemSave>& owned = items().itemsBought;
    // Four stored records become six entries, one for each item of the present catalogue: 1_gone
    // is dropped and the items without a record are added.
    ASSERT_EQ(owned.size(), 6u);
    EXPECT_TRUE(owned[items().GetIndexByName("1_fork")].bought);  // the last record wins
    EXPECT_TRUE(owned[items().GetIndexByName("2_steel")].bought);
    // An item with no record has an entry without a name, which counts as not bought; buying it
    // fills the name in.
    EXPECT_FALSE(owned[items().GetIndexByName("2_oak")].itemName);
    EXPECT_FALSE(owned[items().GetIndexByName("2_oak")].bought);
    EXPECT_THAT(Selected(), ElementsAre("1_default", "2_steel", "3_default"));
    EXPECT_EQ(prefs.GetString("spearTip"), "1_default");

    GameManager::gm->coins = 500;
    items().BuyItem("2_oak");
    EXPECT_EQ(Saved()[items().GetIndexByName("2_oak")], (ItemSaveRecord{"2_oak", true}));
    EXPECT_EQ(Saved()[0], (ItemSaveRecord{std::nullopt, false}));  // 1_default never stored
}

TEST_F(ItemsTest, BuyingChargesOneCurrencySavesAndSelects) {
    struct Case {
        const char* item;
        int coins, superCoins;
    };
    // Both balances start each case at 1000 and 10. 2_steel takes 3 super coins and leaves its
    // coin price alone, 2_oak takes 500 coins, and 1_fork takes 100.
    const Case cases[] = {{"2_steel", 1000, 7}, {"2_oak", 500, 10}, {"1_fork", 900, 10}};
    Open("Level_1");  // no main menu: the part goes straight on the spear
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        GameManager::gm->coins = 1000;
        GameManager::gm->superCoins = 10;
        items().BuyItem(c.item);
        EXPECT_EQ(GameManager::gm->coins, c.coins);
        EXPECT_EQ(GameManager::gm->superCoins, c.superCoins);
        EXPECT_TRUE(Saved()[items().GetIndexByName(c.item)].bought);
    }
    // Both handles were bought, and 2_oak came later, so it replaced 2_steel.
    EXPECT_THAT(Selected(), ElementsAre("1_fork", "2_oak", "3_default"));
    EXPECT_EQ(prefs.GetString("spearHandle"), "2_oak");
    EXPECT_EQ(prefs.GetString("spearTip"), "1_fork");
}

TEST_F(ItemsTest, AnUnknownNameBuysNothing) {
    Boot();
    GameManager::gm->coins = 100;
    const auto before = ReadFile(File());
    items().BuyItem("1_spoon");
    // Index 0 is also the index of 1_default, so the result does not tell an unknown name from the
    // first item. The checks that follow make sure that the first item was not bought in its
    // place.
    EXPECT_EQ(items().GetIndexByName("1_spoon"), 0);
    EXPECT_FALSE(items().itemsBought[0].bought);
    EXPECT_EQ(GameManager::gm->coins, 100);
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_TRUE(t.LogContains("Buying \"1_spoon\": no such item in the catalogue"));
}

TEST_F(ItemsTest, APriceIsPaidWholeOrNothingIsBought) {
    struct Case {
        const char* item;
        int coins, superCoins;
        bool bought;
    };
    // 2_oak: 500 coins; 2_steel: 3 super coins (its 500 coins are not asked).
    const Case cases[] = {{"2_oak", 499, 10, false},
                          {"2_oak", 500, 0, true},
                          {"2_steel", 1000, 2, false},
                          {"2_steel", 0, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.coins) + "/" +
                     std::to_string(c.superCoins));
        // Each case starts the game again and then drops the file, or a part bought in an earlier
        // case would still be owned. LoadItems writes a fresh file, which Saved() needs even when
        // the purchase is refused.
        Boot();
        std::filesystem::remove(File());
        items().LoadItems();  // nothing owned
        GameManager::gm->coins = c.coins;
        GameManager::gm->superCoins = c.superCoins;
        EXPECT_EQ(items().BuyItem(c.item), c.bought);
        EXPECT_EQ(Saved()[items().GetIndexByName(c.item)].bought, c.bought);
        // Works because the bought rows hold exactly the price in one currency and 0 in the other:
        // 500/0 ends with 0 coins, and 0/3 keeps its 0. A row with change left over would need
        // another formula, here and for the super coins below.
        const int coinsLeft = c.bought && c.superCoins == 0 ? 0 : c.coins;
        EXPECT_EQ(GameManager::gm->coins, coinsLeft);
        EXPECT_EQ(GameManager::gm->superCoins, c.bought && c.coins == 0 ? 0 : c.superCoins);
        if (c.bought) {
            EXPECT_EQ(prefs.GetInt("Coins"), coinsLeft);  // stored as paid
        }
    }
}

TEST_F(ItemsTest, AnUnusableFileIsKeptAsideAndNothingCountsAsBought) {
    ASSERT_TRUE(WriteFileAtomically(File(), std::vector<uint8_t>{0x00, 0x01, 0x02}));
    Boot();
    for (const ItemSave& entry : items().itemsBought) EXPECT_FALSE(entry.bought);
    // A new file with all six records has taken the place of the unusable one.
    EXPECT_EQ(Saved().size(), 6u);
    // The end of the kept file's name is not fixed, so it is found by its prefix and by the 3
    // bytes written above.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Root()))
        keptAside =
            keptAside || (entry.path().filename().string().starts_with("ItemsData.os.broken-") &&
                          ReadFile(entry.path())->size() == 3);
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(t.LogContains(File().string() + " is unusable"));
}

// The game's own catalogue: every part it needs, each with a picture of its own that was
// cooked, with the finer copy the shop shows enlarged.
TEST_F(ItemsTest, TheGamesCatalogueHasTheNeededPartsWithTheirSprites) {
    Assets::SetRoot(VORNHOLD_ASSETS_DIR);
    ItemsManager catalogue;
    catalogue.LoadCatalogue("items/items.json");
    // A problem in loading would name the catalogue's path in the log.
    EXPECT_FALSE(t.LogContains("items/items.json"));
    for (const char* needed : {"1_default", "2_default", "3_default", "1_fork"})
        EXPECT_TRUE(catalogue.GetItemByName(needed)) << needed;
    std::set<std::string> sprites;
    for (const ItemInfo& item : catalogue.items) {
        const std::string& sprite = item.sprite.assetName;
        // insert() reports false in second when the picture is already in the set, that is, used
        // by an earlier item.
        EXPECT_TRUE(sprites.insert(sprite).second) << item.name << " shares " << sprite;
        for (const std::string& file : {sprite, sprite + "@4x"})
            EXPECT_TRUE(std::filesystem::exists(Assets::PathOf("sprites/" + file + ".png")))
                << item.name << ": " << file;
        // The first character of the name is the slot, so it must be one of the three digits.
        EXPECT_THAT(std::string("123"), HasSubstr(item.name.substr(0, 1))) << item.name;
    }
}

// Each slot sells at least five parts, listed from the free default up; each is stronger
// than the one before, costs more in its currency than a weaker one, and some are paid
// in super coins.
TEST_F(ItemsTest, TheGamesCatalogueRisesInStrengthAndPriceInEverySlot) {
    Assets::SetRoot(VORNHOLD_ASSETS_DIR);
    ItemsManager catalogue;
    catalogue.LoadCatalogue("items/items.json");
    int superParts = 0;
    for (char slot : {'1', '2', '3'}) {
        SCOPED_TRACE(std::string("slot ") + slot);
        // The pointers go into catalogue.items, so that list must not change while they are in
        // use.
        std::vector<const ItemInfo*> parts;
        for (const ItemInfo& item : catalogue.items)
            if (item.name[0] == slot) parts.push_back(&item);
        ASSERT_GE(parts.size(), 5u);
        EXPECT_EQ(parts.front()->name, std::string(1, slot) + "_default");
        EXPECT_LE(parts.front()->price, 0);
        EXPECT_LE(parts.front()->superPrice, 0);
        // The last price seen in coins ([0]) and in super coins ([1]).
        int last[2] = {0, 0};
        for (size_t i = 1; i < parts.size(); ++i) {
            const ItemInfo& part = *parts[i];
            EXPECT_GT(part.strength, parts[i - 1]->strength) << part.name;
            // A super coin price of 1 or more decides the currency, and a coin price beside it is
            // ignored, as with 2_steel above.
            const bool super = part.superPrice >= 1;
            const int price = super ? part.superPrice : part.price;
            // Prices are compared within one currency only: after 150 coins and 5 super coins, a
            // part for 400 coins is measured against 150. Since both start at 0, no part after the
            // default may be free.
            EXPECT_GT(price, last[super]) << part.name;
            last[super] = price;
            superParts += super;
        }
    }
    // Counted over all three slots together, so a single slot may have none.
    EXPECT_GE(superParts, 2);
}

}  // namespace
}  // namespace vh::test
