/*
 * Runs MusicManager on a null backend that takes its time from the test world, so songs and fades
 * move on with the frames a test runs. Make() builds the manager and its source, ChangeMusicArray
 * picks a playlist, and the backend's voices show which songs were started and whether they are
 * paused. The playlist name and the mute choice go through Preferences, which the fixture points
 * at its own store.
 */
#include "game/audio/music_manager.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// Songs of 1.5 s each; playlists: "Stage1" (a, b), "Stage2" (c alone).
class MusicManagerTest : public ::testing::Test {
  protected:
    MusicManagerTest() {
        Preferences::Use(&prefs);
        auto backend = std::make_unique<NullAudioBackend>([this] { return t.world.time.realtime; });
        // Taken before the move: from then on the audio system owns the backend and this pointer
        // only borrows it.
        null = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
        t.world.AddSystem(audio.get());
    }
    ~MusicManagerTest() override {
        // The order matters: objects go while the audio system and the preferences are still in
        // place. The system is then taken out of the world by hand, because audio is declared
        // after t and so is destroyed before it.
        t.world.Clear();
        t.world.RemoveSystem(audio.get());
        Preferences::Use(nullptr);
    }

    MusicManager* Make() {
        GameObject* o = t.world.CreateObject("GameManager");
        source = o->AddComponent<AudioSource>();
        // Starts silent; the fade test raises this to 1 so that there is something to fade out.
        source->volume = 0;
        auto* m = o->AddComponent<MusicManager>();
        m->allSongsArrays = {
            {{{{"song_a"}, 0.8f}, {{"song_b"}, 0.8f}}, "Stage1"},
            {{{{"song_c"}, 0.5f}}, "Stage2"},
        };
        return m;
    }
    std::vector<std::string> SongsStarted() const {
        std::vector<std::string> clips;
        for (const auto& v : null->voices()) clips.push_back(v.clip);
        return clips;
    }

    PreferenceStore prefs;
    TestWorld t{VORNHOLD_TEST_DATA "/music"};
    std::unique_ptr<AudioSystem> audio;
    NullAudioBackend* null = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(MusicManagerTest, AManyPlaylistFadesOutThenInAndRemembersAStagePlaylist) {
    MusicManager* m = Make();
    source->volume = 1;
    m->ChangeMusicArray("Stage1");
    EXPECT_EQ(prefs.GetString("Music"), "Stage1");
    EXPECT_FALSE(source->loop);
    EXPECT_TRUE(SongsStarted().empty()) << "the fade-out comes first";
    t.Frames(39);  // 40 steps of 0.025, the first at once
    EXPECT_TRUE(SongsStarted().empty());
    EXPECT_NEAR(source->volume, 0.f, 1e-4);
    t.Frames(3);
    ASSERT_EQ(SongsStarted().size(), 1u);
    EXPECT_EQ(m->songVolume, 0.8f);
    // Enough frames for the fade-in to end exactly on the song's own volume of 0.8.
    t.Frames(40);
    EXPECT_EQ(source->volume, 0.8f);
}

TEST_F(MusicManagerTest, TwoSongsAlternateAndTheSameNameRestartsNothing) {
    MusicManager* m = Make();
    m->ChangeMusicArray("Stage1");
    // Long enough for at least three songs of 1.5 s, so that the playlist is seen to come round to
    // its first song again.
    t.Frames(60 * 8);
    auto songs = SongsStarted();
    ASSERT_GE(songs.size(), 3u);
    for (size_t i = 1; i < songs.size(); ++i) EXPECT_NE(songs[i], songs[i - 1]) << i;
    CoHandle running = m->changeMusicCo;
    m->ChangeMusicArray("Stage1");
    // The same coroutine handle means the running playlist was left alone, not stopped and begun
    // again.
    EXPECT_EQ(m->changeMusicCo, running) << "the playlist was not restarted";
}

TEST_F(MusicManagerTest, AOneSongPlaylistStartsAtOnceAndLoops) {
    MusicManager* m = Make();
    m->ChangeMusicArray("Stage2");
    EXPECT_EQ(SongsStarted(), std::vector<std::string>{"song_c"});
    EXPECT_TRUE(source->loop);
    // Several song lengths pass and there is still one voice, so the repeat comes from the looping
    // source and not from a new start.
    t.Frames(60 * 5);
    EXPECT_EQ(SongsStarted().size(), 1u);
    EXPECT_EQ(source->volume, 0.5f);
}

TEST_F(MusicManagerTest, AnUnknownPlaylistIsLoggedAndTheCurrentOneGoesOn) {
    MusicManager* m = Make();
    m->ChangeMusicArray("Stage2");
    // The unknown name must change neither the current playlist nor the stored one, or the next
    // launch would ask for a playlist that does not exist.
    m->ChangeMusicArray("Stage9");
    EXPECT_TRUE(t.LogContains("Songs array 'Stage9' doesn't exist"));
    EXPECT_EQ(m->currentArrayName, "Stage2");
    EXPECT_EQ(prefs.GetString("Music"), "Stage2");
}

TEST_F(MusicManagerTest, MuteIsRememberedAndALaunchWhileMutedStaysSilent) {
    MusicManager* m = Make();
    // A song has to be started first, because the checks below look at the last voice.
    m->ChangeMusicArray("Stage2");
    m->ToggleMute();
    EXPECT_TRUE(m->muted);
    EXPECT_EQ(prefs.GetInt("MusicMuted"), 1);
    EXPECT_TRUE(null->voices().back().paused);
    m->ToggleMute();
    EXPECT_EQ(prefs.GetInt("MusicMuted"), 0);
    EXPECT_FALSE(null->voices().back().paused);

    prefs.SetInt("MusicMuted", 1);
    // A second manager on the same store stands for the next launch. No frame is run before the
    // check, so the stored choice must already be read by then.
    MusicManager* relaunched = Make();
    EXPECT_TRUE(relaunched->muted);
}

TEST_F(MusicManagerTest, MutedMusicStaysSilentThroughSongAndPlaylistChanges) {
    MusicManager* m = Make();
    // Muted before any song starts, so every voice below has to begin paused; none is paused by
    // the toggle itself.
    m->ToggleMute();
    m->ChangeMusicArray("Stage2");
    t.Frames(30);
    m->ChangeMusicArray("Stage1");
    t.Frames(60 * 6);  // the fade, then songs of 1.5 s one after another
    const auto& voices = null->voices();
    // One voice from Stage2 and at least two from Stage1, which covers both a playlist change and
    // a song change.
    ASSERT_GE(voices.size(), 3u);
    for (const auto& v : voices) EXPECT_TRUE(v.paused) << v.clip;
}

}  // namespace
}  // namespace vh::test
