/*
 * Answers sprite lookups without loading any pixels, by reading sizes from PNG headers and caching
 * each answer by name. Failures are cached too, so a missing sprite is reported once and keeps its
 * id.
 */
#include "engine/render/null_renderer.hpp"

#include <array>
#include <fstream>

#include "engine/render/sprite_files.hpp"

namespace vh {
namespace {

// Width and height from the IHDR chunk, which every PNG starts with.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // The 8-byte signature, the chunk's length and its type fill bytes 0 to 15; width starts at 16
    // and height at 20.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return false;
    auto be32 = [&](int at) {
        return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 |
               int(head[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

}  // namespace

SpriteTexture NullRenderer::FindSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SpriteTexture tex{nextId_++, kPlaceholderSize, kPlaceholderSize, false};
    tex.found = ReadPngSize(SpriteFile(name), tex.width, tex.height);
    if (!tex.found) {
        // ReadPngSize may have stored a zero or negative size before it failed, so both are set
        // again.
        tex.width = tex.height = kPlaceholderSize;
        ReportMissingSprite(name);
    }
    sprites_.emplace(name, tex);
    return tex;
}

}  // namespace vh
