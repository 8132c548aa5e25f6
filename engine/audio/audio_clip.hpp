#pragma once
// A cooked sound file found by name: sounds/<Name>.ogg (effects) or music/<name>.ogg
// (songs, streamed). A name may also give the folder itself ("music/stage1_a").
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace vh {

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    bool song = false;  // under music/: streamed, one at a time
    double length = 0;  // seconds, 0 when the file does not say
};

class AudioClipLibrary {
  public:
    // The clip, or nullptr for an empty name or a missing file (logged once per name).
    const AudioClip* Find(const std::string& name);

  private:
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::set<std::string> missing_;
};

}  // namespace vh
