// The shipped game's music: the main menu plays its own song, choosing a level of stage 1
// turns to the stage's playlist, and every stage playlist has more than one song to take
// turns.
#include <gtest/gtest.h>

#include <set>

#include "game/audio/music_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/support/headless_session.hpp"

namespace vh::test {
namespace {

TEST(GameMusic, TheMenuPlaysItsSongAndALevelItsStagesPlaylist) {
    auto session = HeadlessSession("game-music");
    ASSERT_TRUE(StepUntilSettled(*session));
    MusicManager& music = *GameManager::gm->music;
    EXPECT_EQ(music.currentArrayName, "Menu");

    LevelsManager::Current()->OpenLevel(1);  // as its button in the level selection
    for (int i = 0; i < 300; ++i) session->Step();
    EXPECT_EQ(music.currentArrayName, "Stage1");

    for (const SongsArray& playlist : music.allSongsArrays) {
        if (!playlist.ArrayName.starts_with("Stage")) continue;
        SCOPED_TRACE(playlist.ArrayName);
        std::set<std::string> clips;
        for (const Song& song : playlist.AllSongs) clips.insert(song.Clip.assetName);
        EXPECT_GE(clips.size(), 2u) << "a stage's songs take turns";
    }
}

}  // namespace
}  // namespace vh::test
