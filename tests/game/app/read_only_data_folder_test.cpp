// A data folder the game cannot write: the settings and save files are read, nothing is
// written and one line says that progress is not kept. (The settings used to read as
// defaults, the store opening for writing only, and every save logged its failure.) As
// root, the second start runs in a child without root's rights, which ignore permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/app/game_session.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "tests/support/headless_session.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

std::unique_ptr<GameSession> SessionOn(const std::filesystem::path& folder) {
    RunOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    options.assetsDir = VORNHOLD_ASSETS_DIR;
    return std::make_unique<GameSession>(options);
}

// The second start, in the child: 0 when all went as it should.
int StartWithoutRights(const std::filesystem::path& folder) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    Log::Clear();
    auto session = SessionOn(folder);
    if (!StepUntilSettled(*session)) return 4;
    if (Preferences::GetInt("Coins") != 1234) return 5;
    if (!GameManager::gm->im->itemsBought[1].bought) return 6;
    Preferences::SetInt("Coins", 1);
    GameManager::gm->im->SaveItems();
    for (int i = 0; i < 10; ++i) session->Step();
    int said = 0;
    int warnings = 0;
    for (const LogLine& line : Log::Lines()) {
        said += line.text.find(
                    "cannot be written: settings and progress are read, "
                    "but nothing is kept") != std::string::npos;
        warnings += line.level == LogLevel::Warning;
        if (line.level == LogLevel::Warning) fprintf(stderr, "%s\n", line.text.c_str());
    }
    return said == 1 && warnings == 1 ? 0 : 7;
}

TEST(ReadOnlyDataFolder, SettingsAndSavesAreReadNothingIsWrittenAndOneLineSaysSo) {
    Log::SetEcho(false);
    const std::filesystem::path folder = TempFolder("readonly") / "data";
    {
        auto session = SessionOn(folder);
        ASSERT_TRUE(StepUntilSettled(*session));
        Preferences::SetInt("Coins", 1234);
        GameManager::gm->im->itemsBought[1] = {GameManager::gm->im->items[1].name, true};
        GameManager::gm->im->SaveItems();
        session->Step();
    }
    // Save files are made for their owner alone; here the child is another user.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        chmod(entry.path().c_str(), 0644);
    const auto before = FolderContents(folder);
    for (auto p = folder; p != p.root_path(); p = p.parent_path())
        if (p.string().find("vornhold-tests") != std::string::npos) chmod(p.c_str(), 0755);
    chmod(folder.c_str(), 0555);
    EXPECT_EXIT(_exit(StartWithoutRights(folder)), testing::ExitedWithCode(0), "");
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(FolderContents(folder), before);
}

}  // namespace
}  // namespace vh::test
