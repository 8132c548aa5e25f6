#include "engine/render/null_renderer.hpp"

#include <array>
#include <fstream>

#include "engine/render/sprite_files.hpp"

namespace vh {
namespace {

// Width, height and whether there is an alpha channel from the IHDR chunk, which every
// PNG starts with. A palette counts as alpha; a transparent colour (a later chunk) is not
// looked for.
bool ReadPngHeader(const std::filesystem::path& file, SpriteTexture& tex) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 26> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return false;
    auto be32 = [&](int at) {
        return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 |
               int(head[at + 3]);
    };
    tex.width = be32(16);
    tex.height = be32(20);
    constexpr unsigned char kGrey = 0, kRgb = 2;
    tex.opaque = head[25] == kGrey || head[25] == kRgb;
    tex.opaqueRowsBelow = tex.opaque ? tex.height : 0;
    return tex.width > 0 && tex.height > 0;
}

}  // namespace

SpriteTexture NullRenderer::FindSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SpriteTexture tex{int(names_.size()), kPlaceholderSize, kPlaceholderSize, false};
    tex.found = ReadPngHeader(SpriteFile(name), tex);
    if (!tex.found) {
        tex.width = tex.height = kPlaceholderSize;
        tex.opaque = true;
        tex.opaqueRowsBelow = kPlaceholderSize;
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
