/*
 * Resolves a clip name to a file once and remembers the outcome, found or missing, so later
 * lookups touch no disk. A file added after a failed lookup stays unseen by this library.
 */
#include "engine/audio/audio_clip.hpp"

#include <vector>

#include "engine/audio/ogg_length.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"

namespace vh {
namespace {

// Asset names come from scene data; keep them inside the assets folder all the same.
bool SafeName(const std::string& name) {
    // Rejects any "..", even inside a plain name such as "a..b".
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

const AudioClip* AudioClipLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    if (missing_.count(name)) return nullptr;

    // "Jump" tries sounds/Jump.ogg, then music/Jump.ogg, and the first existing file wins;
    // "music/a" tries only music/a.ogg.
    std::vector<std::string> candidates;
    if (name.find('/') != std::string::npos)
        candidates = {name + ".ogg"};
    else
        candidates = {"sounds/" + name + ".ogg", "music/" + name + ".ogg"};
    for (const std::string& relative : candidates) {
        std::filesystem::path file = Assets::PathOf(relative);
        std::error_code ec;
        // The error_code overload makes a failed file check count as missing instead of throwing.
        if (!SafeName(name) || !std::filesystem::is_regular_file(file, ec)) continue;
        auto clip = std::make_unique<AudioClip>();
        clip->name = name;
        clip->file = file;
        clip->song = relative.starts_with("music/");
        clip->length = OggVorbisLength(file).value_or(0);
        if (clip->length <= 0) Log::Warning("Audio clip " + relative + " has no readable length");
        // The map owns clips through unique_ptr, so returned pointers survive a rehash.
        return (clips_[name] = std::move(clip)).get();
    }
    missing_.insert(name);
    Log::Warning("Audio clip '" + name + "' is missing: no " + candidates.front() +
                 (candidates.size() > 1 ? " or " + candidates.back() : std::string()) +
                 " in the assets; it plays as silence");
    return nullptr;
}

}  // namespace vh
