#pragma once
// Memory for the pixels of copies made at their size, in chunks of rows: a chunk handed
// back by one copy serves any other, whatever their sizes, so that the copies a zoom
// makes reuse those it left behind. Fresh memory costs more to touch (page faults, about
// 1 ms a megabyte here) than the copy made in it: two screens' worth is touched as the
// renderer starts and always kept; up to four screens' worth more is kept a second.
#include <SDL.h>

#include <memory>
#include <vector>

namespace vh {

class CopyMemory {
  public:
    static constexpr int kChunkPixels = 64 * 1024;

    // A copy's pixels, width x height, rows in chunks.
    struct Made {
        int width = 0, height = 0;
        int rowsPerChunk = 0;
        std::vector<std::unique_ptr<Uint32[]>> chunks;
        Uint32* Row(int y) const {
            return chunks[size_t(y / rowsPerChunk)].get() +
                   size_t(y % rowsPerChunk) * size_t(width);
        }
        bool Empty() const { return chunks.empty(); }
    };

    CopyMemory();
    CopyMemory(const CopyMemory&) = delete;
    CopyMemory& operator=(const CopyMemory&) = delete;

    // Memory for a width x height copy; empty when a row is wider than a chunk.
    Made Take(int width, int height);
    // Hands made's memory back (made is left empty).
    void Give(Made& made);
    // Ends a frame: drops the chunks beyond those always kept that lay unused too long.
    void EndFrame();

  private:
    struct Free {
        std::unique_ptr<Uint32[]> chunk;
        unsigned long long since = 0;  // frame it was handed back
    };
    std::vector<Free> free_;  // oldest first
    unsigned long long frame_ = 1;
};

}  // namespace vh
