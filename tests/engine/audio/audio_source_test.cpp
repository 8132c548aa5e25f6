/*
 * Tests AudioSource through a real AudioSystem whose backend is a NullAudioBackend: nothing
 * sounds, but started voices are recorded with their clip, route, volume and state. Tests run
 * frames to move the backend's clock, then compare the source's own answers with the recorded
 * voices.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "tests/support/test_world.hpp"

namespace vh {
namespace {

using Voice = NullAudioBackend::Voice;

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        // The clock reads the world's real time, so voices age as frames run, even at time scale
        // 0.
        auto backend = std::make_unique<NullAudioBackend>([this] { return t.world.time.realtime; });
        // Taken before the move; audio owns the backend and null only looks at it.
        null = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
        t.world.AddSystem(audio.get());
    }

    AudioSource* Source(const std::string& clip) {
        auto* s = t.world.CreateObject("Speaker")->AddComponent<AudioSource>();
        s->clip.assetName = clip;
        return s;
    }
    // The voice started last; at least one must have been started.
    const Voice& Last() const { return null->voices().back(); }

    // Outlives the world, as in the game: sources fall silent as the world goes.
    std::unique_ptr<AudioSystem> audio;
    NullAudioBackend* null = nullptr;
    test::TestWorld t{VORNHOLD_TEST_DATA "/audio"};
};

TEST_F(AudioSourceTest, SongsStreamAsMusicAndOneShotsTakeChannelsAtScaledVolume) {
    AudioSource* s = Source("tune");
    s->volume = 0.8f;
    s->loop = true;
    s->Play();
    ASSERT_EQ(null->voices().size(), 1u);
    EXPECT_EQ(Last().clip, "tune");
    EXPECT_EQ(Last().route, AudioRoute::Music);
    EXPECT_TRUE(Last().loop);
    EXPECT_FLOAT_EQ(Last().volume, 0.8f);
    EXPECT_FLOAT_EQ(s->clipLength(), 1.5f);

    s->PlayOneShot({"Beep"}, 0.5f);
    EXPECT_EQ(Last().clip, "Beep");
    EXPECT_EQ(Last().route, AudioRoute::Channel);
    // Source volume times the one-shot's scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Last().volume, 0.4f);
    EXPECT_TRUE(s->isPlaying()) << "a one-shot does not replace the clip";
}

TEST_F(AudioSourceTest, SongEndsAfterItsLengthInRealTimeUnlessItLoops) {
    AudioSource* once = Source("tune");
    once->Play();
    t.world.time.timeScale = 0;  // a paused game does not hold the music
    // 60 frames are 1 s of the 1.5 s song; 31 more make 1.517 s, just past its end.
    t.Frames(60);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 1.0f, 1e-3);
    t.Frames(31);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0) << "an ended song reads position 0";

    AudioSource* looping = Source("Beep");
    looping->loop = true;
    looping->Play();
    t.Frames(40);  // 0.25 s clip, 0.667 s later
    EXPECT_TRUE(looping->isPlaying());
    // Two full turns of 0.25 s are taken off 0.667 s, leaving a position of 0.167 s.
    EXPECT_NEAR(looping->time(), 40 / 60.0 - 0.5, 1e-3);
}

TEST_F(AudioSourceTest, OnlyOneSongPlaysAtATime) {
    AudioSource* first = Source("tune");
    AudioSource* second = Source("tune");
    AudioSource* effect = Source("Beep");
    first->Play();
    effect->Play();
    // Takes the music route and so ends first; Beep plays outside that route and is left alone.
    second->Play();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(effect->isPlaying()) << "effects are not music";
}

TEST_F(AudioSourceTest, VolumeAndMuteReachSoundsAlreadyPlaying) {
    AudioSource* s = Source("tune");
    s->Play();
    s->PlayOneShot({"Beep"}, 0.5f);
    // Voices are listed in starting order, the song first. The ids let Find look up the same two
    // after later frames.
    VoiceId song = null->voices()[0].id, shot = null->voices()[1].id;
    s->volume = 0.4f;
    t.Frames(1);
    EXPECT_FLOAT_EQ(null->Find(song)->volume, 0.4f);
    // The one-shot keeps its scale of 0.5, so the new source volume gives 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(null->Find(shot)->volume, 0.2f);
    s->mute = true;
    t.Frames(1);
    EXPECT_FLOAT_EQ(null->Find(song)->volume, 0);
    EXPECT_FLOAT_EQ(null->Find(shot)->volume, 0);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndItsOneShotsUntilUnPause) {
    AudioSource* s = Source("tune");
    s->Play();
    t.Frames(30);
    s->PlayOneShot({"Beep"});
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(null->voices()[1].paused);
    t.Frames(120);  // far past the song's end had it gone on
    // Held at the 30 frames played before the pause; 150 frames would be 2.5 s against a length of
    // 1.5 s.
    EXPECT_NEAR(s->time(), 0.5f, 1e-3);

    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(null->voices()[1].paused);
    t.Frames(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-3);

    s->Pause();
    s->Play();  // starts over, unpaused
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0, 1e-6);
}

TEST_F(AudioSourceTest, MissingClipLogsOnceAndPlaysSilence) {
    AudioSource* s = Source("Nope");
    s->Play();
    s->Play();
    // Three requests for the same missing clip, through both ways of playing, must share one
    // warning.
    s->PlayOneShot({"Nope"});
    EXPECT_TRUE(null->voices().empty());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clipLength(), 0);
    int lines = 0;
    for (const LogLine& l : Log::Lines())
        if (l.text.find("'Nope' is missing: no sounds/Nope.ogg or music/Nope.ogg") !=
            std::string::npos)
            lines += l.level == LogLevel::Warning;
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioSourceTest, DisablingTheObjectSilencesItsSounds) {
    AudioSource* s = Source("tune");
    s->Play();
    s->PlayOneShot({"Beep"});
    s->gameObject().SetActive(false);
    EXPECT_TRUE(null->voices()[0].stopped);
    EXPECT_TRUE(null->voices()[1].stopped);
}

// No AudioSystem is added here, so playing has to do nothing and leave the source stopped at
// position 0.
TEST(AudioSourceWithoutSystemTest, StaysSilent) {
    test::TestWorld t{VORNHOLD_TEST_DATA "/audio"};
    auto* s = t.world.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip.assetName = "tune";
    s->Play();
    s->PlayOneShot({"Beep"});
    t.Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

}  // namespace
}  // namespace vh
