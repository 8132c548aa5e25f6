/*
 * Runs the music as a chain of coroutines: ChangeMusic fades out, picks a song, fades in, waits
 * for its end and starts itself again. ChangeMusicArray breaks into the chain by stopping the
 * three stored handles and starting a new one. The fades and the chain meet in the source's volume
 * and songVolume, and muting pauses the source without stopping any coroutine.
 */
#include "game/audio/music_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/preferences.hpp"

namespace vh {

constexpr float kFadeStep = 0.025f;

// Falls back to the AudioSource on the same object and keeps it; while there is none, each call
// looks again and may return null.
AudioSource* MusicManager::Source() {
    if (!musicAudioSource) musicAudioSource = gameObject().GetComponent<AudioSource>();
    return musicAudioSource.get();
}

void MusicManager::Awake() {
    muted = Preferences::GetInt("MusicMuted") == 1;
    if (muted && Source()) Source()->Pause();
}

void MusicManager::ChangeMusicArray(const std::string& arrayName) {
    // Asking for the current playlist changes nothing, so its song is not restarted.
    if (currentArrayName == arrayName) return;
    if (!SongsArrayExists(arrayName)) {
        Log::Warning("Songs array '" + arrayName + "' doesn't exist");
        return;
    }
    currentArrayName = arrayName;
    // All three have to stop before the new chain starts; a fade left running would go on writing
    // the volume against the new one.
    StopCoroutine(changeMusicCo);
    StopCoroutine(turnUpVolumeCo);
    StopCoroutine(turnDownVolumeCo);
    changeMusicCo = StartCoroutine(ChangeMusic());
    if (arrayName.find("Stage") != std::string::npos) Preferences::SetString("Music", arrayName);
}

Co MusicManager::ChangeMusic() {
    AudioSource* source = Source();
    if (!source || allSongsArrays.empty()) co_return;
    // Only a playlist of several songs fades out first; a single song loops and is loaded at once.
    if (allSongsArrays[GetArrayIndex()].AllSongs.size() > 1) {
        source->loop = false;
        turnDownVolumeCo = StartCoroutine(TurnDownVolume(kFadeStep));
        co_await WaitUntil([source] { return source->volume == 0; });
        StopCoroutine(turnDownVolumeCo);
    } else {
        source->loop = true;
    }
    ChooseNextSong();
    turnUpVolumeCo = StartCoroutine(TurnUpVolume(kFadeStep));
    co_await WaitUntil([this, source] { return source->volume == songVolume; });
    // A play position back at 0 is taken as the end of the song; the handle stored next lets
    // ChangeMusicArray stop the follow-up too.
    co_await WaitUntil([source] { return source->time() == 0; });
    changeMusicCo = StartCoroutine(ChangeMusic());
}

Co MusicManager::TurnDownVolume(float step) {
    AudioSource* source = Source();
    while (source && source->volume > 0) {
        source->volume -= step;
        co_await NextFrame();
    }
    // Steps need not land on 0: 0.06 goes to 0.035, 0.01 and -0.015. ChangeMusic waits for exact
    // equality, so the end value is assigned, as it is in TurnUpVolume.
    if (source) source->volume = 0;
}

Co MusicManager::TurnUpVolume(float step) {
    AudioSource* source = Source();
    while (source && source->volume < songVolume) {
        source->volume += step;
        co_await NextFrame();
    }
    if (source) source->volume = songVolume;
}

void MusicManager::ChooseNextSong() {
    AudioSource* source = Source();
    if (!source || allSongsArrays.empty()) return;
    const std::vector<Song>& songs = allSongsArrays[GetArrayIndex()].AllSongs;
    if (songs.empty()) return;
    std::vector<const Song*> candidates;
    for (const Song& s : songs)
        if (songs.size() == 1 || !(s.Clip == source->clip)) candidates.push_back(&s);
    // A playlist whose songs all share the loaded clip still plays one of them.
    if (candidates.empty()) candidates.push_back(&songs.front());
    // The loaded clip was left out above, so a song does not follow itself: with three different
    // songs and the first one loaded, the draw is between the other two.
    const Song& next =
        *candidates[Random::Below(static_cast<int>(candidates.size()), Random::Stream::Ambience)];
    source->clip = next.Clip;
    songVolume = next.Volume;
    source->Play();
    // Pausing has to come after Play, or a muted game would sound the new song; ToggleMute can
    // then resume it.
    if (muted) source->Pause();
}

// An unknown name gives index 0, so callers must rule out an empty list first, as ChangeMusic and
// ChooseNextSong do.
int MusicManager::GetArrayIndex() const {
    for (size_t i = 0; i < allSongsArrays.size(); ++i)
        if (allSongsArrays[i].ArrayName == currentArrayName) return static_cast<int>(i);
    return 0;
}

bool MusicManager::SongsArrayExists(const std::string& arrayName) const {
    return std::any_of(allSongsArrays.begin(), allSongsArrays.end(),
                       [&](const SongsArray& a) { return a.ArrayName == arrayName; });
}

void MusicManager::ToggleMute() {
    AudioSource* source = Source();
    if (muted) {
        Preferences::SetInt("MusicMuted", 0);
        if (source) source->UnPause();
        muted = false;
    } else {
        Preferences::SetInt("MusicMuted", 1);
        if (source) source->Pause();
        muted = true;
    }
    // Has to follow the change of `muted`, which picks the sprite.
    RefreshIcons();
}

void MusicManager::RefreshIcons() {
    if (musicIcon) musicIcon->sprite = muted ? musicIconDisabled : musicIconEnabled;
}

void MusicManager::Reflect(Reflector& r) {
    r.Field("musicAudioSource", musicAudioSource);
    r.Field("allSongsArrays", allSongsArrays);
    r.Field("muted", muted);
    r.Field("currentArrayName", currentArrayName);
    r.Field("songVolume", songVolume);
    r.Field("musicIcon", musicIcon);
    r.Field("musicIconEnabled", musicIconEnabled);
    r.Field("musicIconDisabled", musicIconDisabled);
}

}  // namespace vh
