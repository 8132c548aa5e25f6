/*
 * Collects the game's economy numbers from its own scenes, templates and JSON files, so that they
 * need not be kept a second time. LoadEconomy creates one World and one Reader and hands them
 * through the Read functions, which fill separate fields of the Economy and do not depend on each
 * other's results. Objects are built as real trees, searched for components or labels, and
 * released when the function reading them ends. Failures do not stop the reading; the first one is
 * kept, and the result is then discarded.
 */
#include "tools/economy/economy_data.hpp"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/assets.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/json_file.hpp"
#include "engine/serial/object_builder.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/text.hpp"
#include "game/core/component_list.hpp"
#include "game/core/game_config.hpp"
#include "game/gameplay/coin_pickup.hpp"
#include "game/services/ads_manager.hpp"

namespace vh {
namespace {

using Tree = std::unique_ptr<GameObject>;
// Stands in for the children of an absent object in the loops below. It has to be a lasting object
// because a vector of unique_ptr cannot be copied.
const std::vector<Tree> kNoRows;

// The number a label starts with ("1000 coins", "5"), if any.
std::optional<int> LeadingNumber(const GameObject& root, const std::string& path) {
    const GameObject* label = root.Find(path);
    const Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) return std::nullopt;
    int value = 0;
    const char* begin = text->text.data();
    // Parsing stops at the first character that is not a digit, so "1000 coins" gives 1000. "Free"
    // gives an error and therefore no value, which callers can tell apart from a real 0.
    auto [end, ec] = std::from_chars(begin, begin + text->text.size(), value);
    if (ec != std::errc() || end == begin) return std::nullopt;
    return value;
}

// A missing object or Text reads as an empty label, so comparing the result with a word simply
// fails.
std::string LabelOf(const GameObject& root, const std::string& path) {
    const GameObject* label = root.Find(path);
    const Text* text = label ? label->GetComponent<Text>() : nullptr;
    return text ? text->text : std::string();
}

// Visits the object itself before its children, at any depth, and takes at most one T from each
// object.
template <typename T>
void Collect(const GameObject& o, std::vector<const T*>& out) {
    if (const T* c = o.GetComponent<T>()) out.push_back(c);
    for (const auto& child : o.children()) Collect(*child, out);
}

template <typename T>
std::vector<const T*> ComponentsIn(const std::vector<Tree>& roots) {
    std::vector<const T*> found;
    for (const Tree& root : roots) Collect(*root, found);
    return found;
}

// The pointers would outlive the objects they point into.
template <typename T>
std::vector<const T*> ComponentsIn(std::vector<Tree>&& roots) = delete;

// Holds references only, so the world and the error text must outlive it; LoadEconomy declares it
// after the world for this reason.
class Reader {
  public:
    Reader(World& world, std::string& error) : world_(world), error_(error) {}

    std::vector<Tree> Scene(const std::string& name) {
        const SceneLibrary& library = SceneLibrary::Current();
        auto data = library.Parse(name);
        if (!data) Fail("scene " + name + " cannot be read");
        // An unreadable scene yields no roots, so callers loop over nothing and need no check of
        // their own.
        return data ? library.Build(data, name, world_) : std::vector<Tree>{};
    }
    Tree Template(const std::string& name) {
        Tree tree;
        if (auto prefab = SceneLibrary::Current().Prefab(name)) {
            ObjectBuilder builder(world_, SceneLibrary::Current(), prefab->file);
            // Builds a single node that refers to the prefab by name. If the prefab is unknown the
            // tree stays null, and the check below reports it.
            tree = builder.Build(nlohmann::json{{"prefab", name}});
        }
        if (!tree) Fail("template " + name + " cannot be read");
        return tree;
    }
    void Fail(const std::string& what) {
        // Only the first message is kept, as later ones may be its consequences: an unreadable
        // DailyPopup also has no rows and then no seven days, but the template is what needs
        // naming.
        if (error_.empty()) error_ = what;
    }

  private:
    World& world_;
    std::string& error_;
};

void ReadStages(Economy& e, Reader& read) {
    const std::string file = "levels/levels.json";
    auto text = Assets::ReadText(file);
    auto json = text ? ParseJsonFile(*text, file) : std::nullopt;
    const nlohmann::json* last = json ? JsonMember(*json, "lastLevel") : nullptr;
    const nlohmann::json* perStage = json ? JsonMember(*json, "levelsPerStage") : nullptr;
    // An unreadable file, a missing member and a value that is not an integer all end as 0, so the
    // single test below 1 covers them together.
    e.lastLevel = last ? JsonInt(*last).value_or(0) : 0;
    e.levelsPerStage = perStage ? JsonInt(*perStage).value_or(0) : 0;
    if (e.lastLevel < 1 || e.levelsPerStage < 1)
        read.Fail(file + " gives no lastLevel and levelsPerStage");
}

void ReadLevels(Economy& e, Reader& read) {
    for (const std::string& name : SceneLibrary::Current().BuildScenes()) {
        int number = 0;
        const char* digits = name.data() + 6;
        // The prefix is tested first, so digits are parsed only when the name really goes on after
        // its six characters. "Level_12" gives 12; other scenes are skipped without an error.
        if (!name.starts_with("Level_") ||
            std::from_chars(digits, name.data() + name.size(), number).ec != std::errc())
            continue;
        LevelCoins level{number, 0, 0};
        // The trees need a name here because the component pointers lead into them; ComponentsIn
        // refuses a temporary.
        const std::vector<Tree> scene = read.Scene(name);
        for (const CoinPickup* coin : ComponentsIn<CoinPickup>(scene)) {
            ++level.coins;
            // Rewards are summed coin by coin, since a placed coin may carry a different reward
            // from the template.
            level.value += coin->reward;
        }
        // A level without coins is stored too, so the earnings count it as 0 and do not fall back
        // to the assumed number.
        e.levels.push_back(level);
    }
    // This reward prices the assumed coins of levels that have no scene.
    if (Tree coin = read.Template("Coin"))
        if (const CoinPickup* pickup = coin->GetComponent<CoinPickup>())
            e.coinReward = pickup->reward;
    if (e.coinReward < 1) read.Fail("the Coin template has no CoinPickup reward");
}

// A tile's day is the sixth character of its name ("Daily3"), as the popup reads it.
void ReadDaily(Economy& e, Reader& read) {
    Tree popup = read.Template("DailyPopup");
    const GameObject* rows = popup ? popup->Find("Placeholder/Rewards") : nullptr;
    // Seven entries exist from the start, so a tile can be stored by its day whatever order the
    // tiles come in.
    e.daily.assign(7, {});
    int found = 0;
    if (!rows) read.Fail("the daily popup has no Placeholder/Rewards");
    for (const auto& row : rows ? rows->children() : kNoRows) {
        // The length test guards the index. A character other than 1 to 7 gives a number outside
        // the range and the tile is skipped below.
        const int day = row->name.size() > 5 ? row->name[5] - '0' : 0;
        auto amount = LeadingNumber(*row, "RewardAmount");
        if (day < 1 || day > 7 || !amount) continue;
        // Days 6 and 7 are marked as super coins by their position; the tile's text supplies only
        // the amount.
        e.daily[size_t(day - 1)] = {*amount, day >= 6};
        ++found;
    }
    if (found != 7) read.Fail("the daily popup does not give seven days of rewards");
}

// Rows of a currency popup: an amount, and "Free" (a video) or a price in super coins.
void ReadPacks(Economy& e, Reader& read) {
    for (const char* name : {"CoinsPopup", "SuperCoinsPopup"}) {
        Tree popup = read.Template(name);
        const GameObject* rows = popup ? popup->Find("Placeholder/IAPScroll/IAP") : nullptr;
        if (!rows) read.Fail(std::string(name) + " has no Placeholder/IAPScroll/IAP");
        for (const auto& row : rows ? rows->children() : kNoRows) {
            auto amount = LeadingNumber(*row, "Info/AmountText");
            const bool video = LabelOf(*row, "Price/PriceText") == "Free";
            auto price = LeadingNumber(*row, "Price/PriceText");
            // A video row has no number in its price label, so a missing price is an error only
            // for other rows. Past this check the price can be read whenever the row is not a
            // video.
            if (!amount || (!video && !price)) {
                read.Fail(std::string(name) + " has a row without an amount or a price");
                continue;
            }
            // From the super coin popup only the video rows are kept; rows with a price are passed
            // over.
            if (std::string(name) == "SuperCoinsPopup") {
                if (video) e.videoSuperCoins.push_back(*amount);
            } else {
                // Price 0 marks a pack paid for by watching a video.
                e.coinPacks.push_back({*amount, video ? 0 : *price});
            }
        }
    }
}

// If the scene holds several AdsManager components the last one counts; with none, menuVideoCoins
// keeps its initial value.
void ReadMenuVideos(Economy& e, Reader& read) {
    const std::vector<Tree> launch = read.Scene("LaunchScene");
    for (const AdsManager* ads : ComponentsIn<AdsManager>(launch))
        e.menuVideoCoins = ads->rewardedAds;
}

}  // namespace

// LoadEconomy does not call this itself. Layers with an empty name in the configuration keep the
// name they have.
void PrepareToRead() {
    RegisterAllComponents();
    const GameConfig config = GameConfig::Load();
    for (int i = 0; i < Layers::kCount; ++i)
        if (!config.layers[i].empty()) Layers::SetName(i, config.layers[i]);
}

std::optional<Economy> LoadEconomy(std::string& error) {
    // Fail writes only into an empty text, so a message left from an earlier call would hide new
    // ones and make this load fail.
    error.clear();
    // Declared before the reader, and the trees built in it are gone by the time the Read
    // functions return, so no object outlives its world.
    World world;
    Reader read(world, error);
    Economy e;
    ReadStages(e, read);
    ReadLevels(e, read);
    ReadDaily(e, read);
    ReadPacks(e, read);
    ReadMenuVideos(e, read);
    ItemsManager catalogue;
    catalogue.LoadCatalogue("items/items.json");
    e.items = catalogue.items;
    // Checked once, after all the reading, so a partly filled Economy is never returned.
    if (!error.empty()) return std::nullopt;
    return e;
}

}  // namespace vh
