#pragma once
// A scene source that parses each scene once and hands the same parse to every later
// load, so a level rebuilt many times is read from disk and parsed only the first time.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.hpp"

namespace vh {

class ParsedSceneCache : public SceneSource {
  public:
    explicit ParsedSceneCache(const SceneSource& source) : source_(source) {}

    bool Exists(const std::string& name) const override { return source_.Exists(name); }
    // A scene that failed to parse stays failed (its reason was logged the first time).
    std::shared_ptr<const void> Parse(const std::string& name) const override;
    std::vector<std::unique_ptr<GameObject>> Build(const std::shared_ptr<const void>& data,
                                                   const std::string& name,
                                                   World& world) const override {
        return source_.Build(data, name, world);
    }

  private:
    const SceneSource& source_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_ptr<const void>> parsed_;
};

}  // namespace vh
