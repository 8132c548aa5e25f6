/*
 * Plays clips through SDL_mixer under voice ids that callers then use for volume, pause, stop and
 * position. Play hands out a fresh id: a song's goes into songVoice_, an effect's into the
 * channels_ slot with the same number as its mixer channel, where ChannelOf finds it again.
 * Nothing clears an id when a clip ends by itself, so Alive asks the mixer whether it still
 * sounds. On a float stereo device, LimitMix passes the finished mix through the limiter on the
 * audio thread.
 */
#include "engine/audio/sdl_mixer_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/alsa_messages.hpp"
#include "engine/core/log.hpp"

namespace vh {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMoreChannels = 16;

// Effects and music are mixed below full scale, so that a hit over the music keeps its
// headroom; the limiter turns down what several loud sounds at once still add up to.
constexpr float kEffectsGain = 0.7f;  // -3 dB
constexpr float kMusicGain = 0.6f;    // -4.4 dB
constexpr float kCeiling = 0.891f;    // -1 dBFS
constexpr float kReleaseSeconds = 0.15f;

// The product is clamped before scaling: an effect at volume 1 gets 0.7 * 128 = 89.6, rounded to
// 90 of MIX_MAX_VOLUME.
int MixVolume(float volume, float bus) {
    return int(std::lround(std::clamp(volume * bus, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// A stereo float frame is 8 bytes, so 8192 bytes make 1024 frames. Open installs this only for
// that layout, which the cast relies on.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    auto* l = static_cast<PeakLimiter*>(limiter);
    l->Process(reinterpret_cast<float*>(stream), size_t(bytes) / (2 * sizeof(float)), 2);
}

// The floor keeps log10 away from zero: a mix that stayed silent reads -120 dB.
double Decibels(float level) {
    return 20 * std::log10(std::max(level, 1e-6f));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* why) {
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // Mixed in float, sums above full scale reach the limiter whole; it brings them under
    // the ceiling before the device's own format clips them.
    const bool mixedInFloat = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) == 0;
    if (!mixedInFloat && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (why) *why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->channels_.resize(size_t(Mix_AllocateChannels(kFirstChannels)));
    int rate = MIX_DEFAULT_FREQUENCY, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // The device may open with another rate or channel count than asked for, so the limiter gets
    // the actual rate and is left out when the layout does not fit LimitMix.
    if (mixedInFloat && format == AUDIO_F32SYS && channels == 2) {
        backend->limiter_ = std::make_unique<PeakLimiter>(kCeiling, kReleaseSeconds, rate);
        Mix_SetPostMix(LimitMix, backend->limiter_.get());
    }
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (limiter_) {
        // Unhooked first, so the audio thread is done with the limiter before its totals are read
        // and before it is destroyed.
        Mix_SetPostMix(nullptr, nullptr);
        char line[160];
        std::snprintf(line, sizeof line,
                      "Mix: loudest sum %.1f dBFS before the limiter, turned down %.2f%% of the "
                      "time",
                      Decibels(limiter_->loudestIn()), 100 * limiter_->limitedShare());
        Log::Info(line);
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [name, music] : songs_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::LoadFailed(const AudioClip& clip) {
    // insert reports true only for a new name, so a clip warns once; Play then turns it away
    // without another load.
    if (broken_.insert(clip.name).second)
        Log::Warning("Audio clip " + clip.file.string() + " cannot be played: " + Mix_GetError());
}

Mix_Chunk* SdlMixerBackend::Chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.string().c_str());
    if (!chunk) {
        LoadFailed(clip);
        return nullptr;
    }
    return chunks_[clip.name] = chunk;
}

Mix_Music* SdlMixerBackend::Music(const AudioClip& clip) {
    if (auto it = songs_.find(clip.name); it != songs_.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(clip.file.string().c_str());
    if (!music) {
        LoadFailed(clip);
        return nullptr;
    }
    return songs_[clip.name] = music;
}

int SdlMixerBackend::FreeChannelPlay(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: add some rather than drop the effect.
        channels_.resize(size_t(Mix_AllocateChannels(int(channels_.size()) + kMoreChannels)));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

VoiceId SdlMixerBackend::Play(const AudioClip& clip, AudioRoute route, float volume, bool loop) {
    if (broken_.count(clip.name)) return 0;
    if (route == AudioRoute::Music) {
        Mix_Music* music = Music(clip);
        if (!music || Mix_PlayMusic(music, loop ? -1 : 0) != 0) return 0;
        Mix_VolumeMusic(MixVolume(volume, kMusicGain));
        song_ = music;
        // Overwriting songVoice_ retires the previous song's id: Alive then finds it neither here
        // nor on a channel.
        return songVoice_ = nextVoice_++;
    }
    Mix_Chunk* chunk = Chunk(clip);
    int channel = chunk ? FreeChannelPlay(chunk, loop) : -1;
    if (channel < 0) return 0;
    // A channel keeps the volume of its last effect, so each play sets its own.
    Mix_Volume(channel, MixVolume(volume, kEffectsGain));
    channels_[size_t(channel)] = {nextVoice_, SDL_GetTicks64(), 0, clip.length, loop};
    return nextVoice_++;
}

// Idle slots hold voice 0, so 0 must not match one.
int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (voice && channels_[i].voice == voice) return int(i);
    return -1;
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    if (voice && voice == songVoice_)
        Mix_VolumeMusic(MixVolume(volume, kMusicGain));
    else if (int c = ChannelOf(voice); c >= 0)
        Mix_Volume(c, MixVolume(volume, kEffectsGain));
}

void SdlMixerBackend::Pause(VoiceId voice) {
    if (!Alive(voice)) return;
    if (voice == songVoice_) {
        Mix_PauseMusic();
    } else if (int c = ChannelOf(voice); c >= 0 && !Mix_Paused(c)) {
        Mix_Pause(c);
        // Taken only when the channel was still running; a second Pause would otherwise count time
        // spent paused as played.
        channels_[size_t(c)].pausedAt = SDL_GetTicks64();
    }
}

void SdlMixerBackend::Resume(VoiceId voice) {
    if (!Alive(voice)) return;
    if (voice == songVoice_) {
        Mix_ResumeMusic();
    } else if (int c = ChannelOf(voice); c >= 0 && Mix_Paused(c)) {
        Mix_Resume(c);
        Channel& ch = channels_[size_t(c)];
        // Moves the start on by the pause: started at 1000, paused at 3000 and resumed at 8000
        // gives 6000, so the position is still 2 s.
        ch.startedAt += SDL_GetTicks64() - ch.pausedAt;
    }
}

void SdlMixerBackend::Stop(VoiceId voice) {
    if (!Alive(voice)) return;
    if (voice == songVoice_) {
        Mix_HaltMusic();
        songVoice_ = 0;
    } else if (int c = ChannelOf(voice); c >= 0) {
        Mix_HaltChannel(c);
        channels_[size_t(c)].voice = 0;
    }
}

bool SdlMixerBackend::Alive(VoiceId voice) const {
    if (!voice) return false;
    if (voice == songVoice_) return Mix_PlayingMusic() != 0;  // paused counts as playing
    int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

double SdlMixerBackend::Position(VoiceId voice) const {
    if (!Alive(voice)) return 0;
    if (voice == songVoice_) return std::max(0.0, Mix_GetMusicPosition(song_));
    const Channel& ch = channels_[size_t(ChannelOf(voice))];
    Uint64 now = Mix_Paused(ChannelOf(voice)) ? ch.pausedAt : SDL_GetTicks64();
    double t = double(now - ch.startedAt) / 1000.0;
    // A 2 s loop at t = 5 reads 1 s, while a single play stops at its length. With an unknown
    // length of 0 both read 0, and fmod never gets a zero divisor.
    return ch.loop && ch.length > 0 ? std::fmod(t, ch.length) : std::min(t, ch.length);
}

}  // namespace vh
