#include "engine/audio/ogg_length.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace vh {
namespace {

// An Ogg page header: "OggS", version, flags, 64-bit granule position, serial, sequence,
// checksum, segment count, then the segment table (RFC 3533).
constexpr size_t kPageHeader = 27;
// A page is at most 27 + 255 + 255 * 255 bytes, so the last one starts within this tail.
constexpr size_t kLongestPage = 65307;

uint64_t LittleEndian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

std::string ReadAt(std::ifstream& in, std::streamoff from, size_t count) {
    std::string bytes(count, '\0');
    in.seekg(from);
    in.read(bytes.data(), std::streamsize(count));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

// Sample rate from the first page's identification header ("\x01vorbis", version,
// channels, rate).
std::optional<uint32_t> SampleRate(const std::string& head) {
    if (head.size() < kPageHeader || head.compare(0, 4, "OggS") != 0) return std::nullopt;
    auto* p = reinterpret_cast<const unsigned char*>(head.data());
    size_t packet = kPageHeader + p[26];
    if (head.size() < packet + 16 || head.compare(packet, 7, "\x01vorbis") != 0)
        return std::nullopt;
    uint32_t rate = uint32_t(LittleEndian(p + packet + 12, 4));
    if (rate == 0) return std::nullopt;
    return rate;
}

}  // namespace

std::optional<double> OggVorbisLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    std::optional<uint32_t> rate = SampleRate(ReadAt(in, 0, 512));
    if (!rate) return std::nullopt;

    std::streamoff tailStart = std::max<std::streamoff>(0, size - std::streamoff(kLongestPage));
    std::string tail = ReadAt(in, tailStart, size_t(size - tailStart));
    for (size_t at = tail.rfind("OggS"); at != std::string::npos;
         at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
        if (at + kPageHeader > tail.size()) continue;
        auto* page = reinterpret_cast<const unsigned char*>(tail.data() + at);
        uint64_t granule = LittleEndian(page + 6, 8);
        // -1 marks a page on which no packet ends; look further back.
        if (page[4] == 0 && granule != ~uint64_t(0)) return double(granule) / *rate;
    }
    return std::nullopt;
}

}  // namespace vh
