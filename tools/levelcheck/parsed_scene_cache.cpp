/*
 * Parses a scene on its first request, holding the lock throughout so that two callers cannot
 * parse it twice.
 */
#include "tools/levelcheck/parsed_scene_cache.hpp"

namespace vh {

std::shared_ptr<const void> ParsedSceneCache::Parse(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = parsed_.find(name);
    if (it == parsed_.end()) it = parsed_.emplace(name, source_.Parse(name)).first;
    return it->second;
}

}  // namespace vh
