/*
 * Builds sprite paths, reads a PNG's size and opacity from its first bytes without decoding the
 * picture, and logs sprites that cannot be read.
 */
#include "engine/render/sprite_files.hpp"

#include <array>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"

namespace vh {

std::filesystem::path SpriteFile(const std::string& name) {
    return Assets::PathOf("sprites/" + name + ".png");
}

bool ReadPngHeader(const std::filesystem::path& file, SpriteTexture& tex) {
    std::ifstream in(file, std::ios::binary);
    // Just enough to reach the colour type at byte 25; width and height lie at 16 and 20, after
    // the signature and the chunk's length and name. A shorter file fails the read.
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
    // A size with its top bit set comes out of be32 negative and is turned down here with zero.
    return tex.width > 0 && tex.height > 0;
}

void ReportMissingSprite(const std::string& name) {
    Log::Warning("Missing sprite \"" + name + "\": " + SpriteFile(name).string() +
                 " cannot be read; drawing a placeholder");
}

}  // namespace vh
