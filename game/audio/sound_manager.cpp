/*
 * Looks an effect up by name in allSfx and plays it as a one-shot on one shared source. The static
 * Play finds the running game's manager through Current and forwards to PlaySfx. The muted flag is
 * read from the preferences in Awake, ends PlaySfx at once while set, and is written back by
 * ToggleMute.
 */
#include "game/audio/sound_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

void SoundManager::Awake() {
    muted = Preferences::GetInt("SoundMuted") == 1;
    if (!soundAudioSource) soundAudioSource = gameObject().AddComponent<AudioSource>();
}

SoundManager* SoundManager::Current() {
    return GameManager::gm ? GameManager::gm->sound : nullptr;
}

void SoundManager::Play(const std::string& name) {
    if (SoundManager* sound = Current()) sound->PlaySfx(name, 1);
}

void SoundManager::PlaySfx(const std::string& name, float extraVolumeVariable) {
    if (muted) return;
    const Sfx* found = nullptr;
    for (const Sfx& s : allSfx) {
        // Entries without a clip are passed over, so a later entry of the same name can still be
        // found.
        if (!s.clip.assetName.empty() && s.name == name) {
            found = &s;
            break;
        }
    }
    // Stays 1 for an unknown name, and still reaches the source below although no clip plays. For
    // a found entry, a volume of 0.5 with an extra factor of 0.5 gives 0.25.
    float scale = 1;
    if (found) {
        scale = found->volume * extraVolumeVariable;
    } else {
        Log::Warning("Sound not found: " + name);
    }
    if (found && scale == 0) Log::Warning("Volume scale of " + name + " is 0");
    AudioSource* source = soundAudioSource.get();
    if (!source) return;
    // The source volume is shared, so it also changes effects that are still sounding.
    source->volume = scale;
    if (found) source->PlayOneShot(found->clip, scale);
}

void SoundManager::ToggleMute() {
    // Acts on the source as well as the flag, since the flag only keeps PlaySfx from starting new
    // effects.
    AudioSource* source = soundAudioSource.get();
    if (muted) {
        Preferences::SetInt("SoundMuted", 0);
        if (source) source->UnPause();
        muted = false;
    } else {
        Preferences::SetInt("SoundMuted", 1);
        if (source) source->Pause();
        muted = true;
    }
    RefreshIcons();
}

void SoundManager::RefreshIcons() {
    if (soundIcon) soundIcon->sprite = muted ? soundIconDisabled : soundIconEnabled;
}

void SoundManager::Reflect(Reflector& r) {
    r.Field("soundAudioSource", soundAudioSource);
    r.Field("allSfx", allSfx);
    r.Field("muted", muted);
    r.Field("soundIcon", soundIcon);
    r.Field("soundIconEnabled", soundIconEnabled);
    r.Field("soundIconDisabled", soundIconDisabled);
}

}  // namespace vh
