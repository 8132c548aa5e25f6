// Any text as items/items.json: the catalogue holds each name once and always the three
// default parts.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "game/progress/items_manager.hpp"
#include "tests/fuzz/fuzz_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression runs on the first input only; later inputs reuse the same folder and
    // asset root.
    static const bool ready =
        (vh::Log::SetEcho(false), vh::Assets::SetRoot(vh::fuzz::OwnFolder()), true);
    (void)ready;
    vh::fuzz::WriteInput("items/items.json",
                         std::string_view(reinterpret_cast<const char*>(data), size));
    vh::ItemsManager catalogue;
    catalogue.LoadCatalogue("items/items.json");
    std::set<std::string> names;
    // insert reports false for a name already in the set, and the abort makes the fuzzer record
    // that input as a crash.
    for (const vh::ItemInfo& item : catalogue.items)
        if (!names.insert(item.name).second) std::abort();
    for (const vh::ItemInfo& part : vh::ItemsManager::DefaultParts())
        if (!names.count(part.name)) std::abort();
    // One process runs many inputs, so their log lines would otherwise pile up.
    vh::Log::Clear();
    return 0;
}
