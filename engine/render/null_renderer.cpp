/*
 * Answers sprite lookups from PNG headers, giving each new name an id that indexes names_, while
 * sprites_ holds its size and opacity.
 */
#include "engine/render/null_renderer.hpp"

#include "engine/render/sprite_files.hpp"

namespace vh {

SpriteTexture NullRenderer::FindSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    // The id is the slot push_back fills below, so both containers must gain the name together.
    SpriteTexture tex{int(names_.size()), kPlaceholderSize, kPlaceholderSize, false};
    tex.found = ReadPngHeader(SpriteFile(name), tex);
    if (!tex.found) {
        tex.width = tex.height = kPlaceholderSize;
        tex.opaque = true;
        tex.opaqueRowsBelow = kPlaceholderSize;
        // The placeholder is cached below like a found sprite, so a name is reported once.
        ReportMissingSprite(name);
    }
    sprites_.emplace(name, tex);
    names_.push_back(name);
    return tex;
}

SpriteTexture NullRenderer::Describe(int id) const {
    if (id < 0 || id >= int(names_.size())) return {};
    return sprites_.at(names_[id]);
}

const std::string& NullRenderer::NameOf(int id) const {
    static const std::string kNone;
    return id >= 0 && id < int(names_.size()) ? names_[id] : kNone;
}

}  // namespace vh
