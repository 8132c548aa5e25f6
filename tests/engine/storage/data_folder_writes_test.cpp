// The storage layer tells the data folder of every change it made on the disk, and of
// nothing else: a replaced or removed save file and a committed setting are told; a read,
// a commit with nothing to write and a write that failed are not.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/preference_store.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

TEST(DataFolderWrites, EveryChangeOnTheDiskIsToldAndNothingElse) {
    Log::SetEcho(false);
    test::ScopedTempFolder folder;
    const std::vector<uint8_t> bytes{1, 2, 3};
    PreferenceStore store(folder / "preferences.db");
    store.SetInt("Coins", 5);
    store.Commit();
    struct Case {
        const char* what;
        std::function<void()> act;
        bool told;
    };
    const Case cases[] = {
        {"a save file replaced", [&] { WriteFileAtomically(folder / "LevelsData.os", bytes); },
         true},
        {"a save file removed", [&] { RemoveFileDurably(folder / "LevelsData.os"); }, true},
        {"a save file read", [&] { ReadFile(folder / "ItemsData.os"); }, false},
        {"a save into a missing folder",
         [&] { WriteFileAtomically(folder / "missing" / "ItemsData.os", bytes); }, false},
        {"a setting committed",
         [&] {
             store.SetString("Language", "German");
             store.Commit();
         },
         true},
        {"a commit with nothing set", [&] { store.Commit(); }, false},
        {"settings read",
         [&] {
             store.GetInt("Coins");
             store.Entries();
         },
         false},
        {"a setting set, not yet committed", [&] { store.SetInt("Coins", 6); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder::TakeWritten();
        c.act();
        EXPECT_EQ(DataFolder::TakeWritten(), c.told);
        EXPECT_FALSE(DataFolder::TakeWritten());  // told once
    }
    Log::SetEcho(true);
}

}  // namespace
}  // namespace vh
