/*
 * Plays test clips through real SDL_mixer output, using SDL's dummy driver where only voice
 * handling matters and its disk driver where the sound itself is examined. The driver is picked
 * through the environment, which SDL reads when the device opens, so the AudioDriver must be
 * created before the mixer. Disk recordings are read back as raw samples.
 */
#include "engine/audio/sdl_mixer_backend.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/ogg_length.hpp"
#include "engine/platform/assets.hpp"
#include "tests/support/test_world.hpp"

namespace vh {
namespace {

// Chooses SDL's audio driver for one test and puts the environment back afterwards.
class AudioDriver {
  public:
    // The final 1 replaces a value already set, which lets a second AudioDriver in one test take
    // over from the first.
    explicit AudioDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~AudioDriver() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

class SdlMixerBackendTest : public ::testing::Test {
  protected:
    test::TestWorld t{VORNHOLD_TEST_DATA "/audio"};
    AudioClipLibrary clips;
};

TEST_F(SdlMixerBackendTest, DummyDeviceOpensAndPlaysSongsAndEffects) {
    AudioDriver driver("dummy");
    std::string why;
    auto mixer = SdlMixerBackend::Open(&why);
    ASSERT_TRUE(mixer) << why;

    VoiceId song = mixer->Play(*clips.Find("tune"), AudioRoute::Music, 0.5f, true);
    VoiceId effect = mixer->Play(*clips.Find("Beep"), AudioRoute::Channel, 1, true);
    ASSERT_NE(song, 0u);
    ASSERT_NE(effect, 0u);
    EXPECT_TRUE(mixer->Alive(song));
    EXPECT_TRUE(mixer->Alive(effect));
    mixer->Pause(song);
    EXPECT_TRUE(mixer->Alive(song)) << "a paused song is still there";
    mixer->Resume(song);
    mixer->SetVolume(effect, 0.25f);

    // Starting a second song ends the first, since both need the single music stream; the looping
    // effect plays on a channel of its own.
    VoiceId next = mixer->Play(*clips.Find("tune"), AudioRoute::Music, 1, false);
    EXPECT_FALSE(mixer->Alive(song)) << "one music stream";
    mixer->Stop(next);
    mixer->Stop(effect);
    EXPECT_FALSE(mixer->Alive(next));
    EXPECT_FALSE(mixer->Alive(effect));
    // A stopped voice's id may still be asked about and reports position 0.
    EXPECT_EQ(mixer->Position(effect), 0);
}

TEST_F(SdlMixerBackendTest, ContainerLengthMatchesTheDecoderForCookedMusic) {
    AudioDriver driver("dummy");
    auto mixer = SdlMixerBackend::Open(nullptr);
    ASSERT_TRUE(mixer);
    std::vector<std::filesystem::path> files = {VORNHOLD_TEST_DATA "/audio/music/tune.ogg"};
    std::error_code ec;
    // With an error_code, a missing music folder gives an empty range, so the test then covers
    // just its own tune.
    for (const auto& entry : std::filesystem::directory_iterator(VORNHOLD_ASSETS_DIR "/music", ec))
        if (entry.path().extension() == ".ogg") files.push_back(entry.path());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        // Loads through SDL_mixer directly, which needs the device opened above even though
        // nothing is played.
        Mix_Music* music = Mix_LoadMUS(file.string().c_str());
        ASSERT_TRUE(music);
        // Both lengths are in seconds and must agree to within 10 ms.
        EXPECT_NEAR(*OggVorbisLength(file), Mix_MusicDuration(music), 0.01);
        Mix_FreeMusic(music);
    }
}

TEST_F(SdlMixerBackendTest, BrokenFileLogsOnceAndDoesNotPlay) {
    AudioDriver driver("dummy");
    auto mixer = SdlMixerBackend::Open(nullptr);
    ASSERT_TRUE(mixer);
    const AudioClip* garbled = clips.Find("Garbled");
    ASSERT_TRUE(garbled);
    // 0 is the id for "not playing". The second attempt fails the same way but must not add
    // another log line.
    EXPECT_EQ(mixer->Play(*garbled, AudioRoute::Channel, 1, false), 0u);
    EXPECT_EQ(mixer->Play(*garbled, AudioRoute::Channel, 1, false), 0u);
    int lines = 0;
    for (const LogLine& l : Log::Lines())
        lines += l.text.find("cannot be played") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlMixerBackendTest, DiskDriverRecordsTheSoundThatPlayed) {
    auto file = test::TempFolder("disk_audio") / "out.raw";
    AudioDriver driver("disk");
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    auto mixer = SdlMixerBackend::Open(nullptr);
    ASSERT_TRUE(mixer);
    ASSERT_NE(mixer->Play(*clips.Find("Beep"), AudioRoute::Channel, 1, false), 0u);

    // The disk driver writes in real time; wait generously for the beep to come out.
    auto heard = [&] {
        // Reads the recording from its start on every call; silence is zero bytes, so one other
        // byte proves that sound came out.
        std::ifstream in(file, std::ios::binary);
        std::istreambuf_iterator<char> it(in), end;
        return std::any_of(it, end, [](char c) { return c != 0; });
    };
    bool sound = false;
    // Waits at most 100 * 50 ms = 5 s and stops as soon as something is heard.
    for (int i = 0; i < 100 && !sound; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sound = heard();
    }
    // Closing the device ends the recording, so the last look below also catches sound written
    // after the final poll.
    mixer.reset();
    EXPECT_TRUE(sound || heard());
}

TEST_F(SdlMixerBackendTest, EffectsPlayedTogetherStayUnderMinusOneDecibel) {
    auto file = test::TempFolder("disk_audio_mix") / "out.raw";
    AudioDriver driver("disk");
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    auto mixer = SdlMixerBackend::Open(nullptr);
    ASSERT_TRUE(mixer);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // The format matters twice: the recording is also read back below as plain floats.
    ASSERT_EQ(format, AUDIO_F32SYS) << "mixed in float, so the sum reaches the limiter whole";
    for (int i = 0; i < 4; ++i) mixer->Play(*clips.Find("Beep"), AudioRoute::Channel, 1, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The device is closed before the file is read, so the recording is complete.
    mixer.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) samples.push_back(v);
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.5f) << "the beeps were heard";
    // 10^(-1/20) is about 0.8913, the amplitude at -1 dB.
    EXPECT_LE(peak, 0.8913f) << "-1 dBFS";
}

TEST_F(SdlMixerBackendTest, AudioSystemFallsBackToSilenceWhenNoDeviceOpens) {
    // The unknown name makes opening fail on a machine with working sound too.
    AudioDriver driver("no-such-driver");
    AudioSystem audio(t.world, true);
    EXPECT_STREQ(audio.backend().Name(), "silent");
    EXPECT_TRUE(t.LogContains("No audio device ("));
    EXPECT_TRUE(t.LogContains("the game runs silently"));

    AudioDriver dummy("dummy");
    AudioSystem withDevice(t.world, true);
    EXPECT_STREQ(withDevice.backend().Name(), "SDL_mixer");
}

}  // namespace
}  // namespace vh
