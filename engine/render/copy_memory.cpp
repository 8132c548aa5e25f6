#include "engine/render/copy_memory.hpp"

#include <algorithm>
#include <cstring>

namespace vh {
namespace {

constexpr size_t kScreenChunks =
    (1280 * 720 + CopyMemory::kChunkPixels - 1) / CopyMemory::kChunkPixels;
constexpr size_t kAlwaysKept = 2 * kScreenChunks, kKeptAtMost = 6 * kScreenChunks;
constexpr unsigned long long kKeepFrames = 60;

}  // namespace

CopyMemory::CopyMemory() {
    for (size_t i = 0; i < kAlwaysKept; ++i) {
        Free warm{std::make_unique<Uint32[]>(size_t(kChunkPixels)), 0};
        std::memset(warm.chunk.get(), 0, size_t(kChunkPixels) * sizeof(Uint32));
        free_.push_back(std::move(warm));
    }
}

CopyMemory::Made CopyMemory::Take(int width, int height) {
    Made made;
    if (width <= 0 || height <= 0 || width > kChunkPixels) return made;
    made.width = width;
    made.height = height;
    made.rowsPerChunk = kChunkPixels / width;
    const int chunks = (height + made.rowsPerChunk - 1) / made.rowsPerChunk;
    for (int i = 0; i < chunks; ++i) {
        // The chunks handed back last are the likeliest still in the cache.
        if (!free_.empty()) {
            made.chunks.push_back(std::move(free_.back().chunk));
            free_.pop_back();
        } else {
            // Left as it comes: a copy writes its rows before it reads them.
            made.chunks.emplace_back(new Uint32[size_t(kChunkPixels)]);
        }
    }
    return made;
}

void CopyMemory::Give(Made& made) {
    for (auto& chunk : made.chunks) free_.push_back({std::move(chunk), frame_});
    made = {};
    if (free_.size() > kKeptAtMost)
        free_.erase(free_.begin(), free_.begin() + std::ptrdiff_t(free_.size() - kKeptAtMost));
}

void CopyMemory::EndFrame() {
    // The oldest beyond those always kept go once they have lain unused long enough.
    size_t drop = 0;
    while (free_.size() - drop > kAlwaysKept && frame_ - free_[drop].since > kKeepFrames) ++drop;
    free_.erase(free_.begin(), free_.begin() + std::ptrdiff_t(drop));
    ++frame_;
}

}  // namespace vh
