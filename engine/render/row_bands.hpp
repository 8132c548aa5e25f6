#pragma once
// Rows of a picture alike in alpha, gathered into bands top to bottom: when the picture is
// drawn, wholly clear rows are skipped, wholly opaque ones copied without blending (the
// same pixels), only the rest blended.
#include <SDL.h>

#include <vector>

namespace vh {

enum class RowAlpha { Clear, Opaque, Mixed };

struct RowBand {
    int y = 0, h = 0;
    RowAlpha rows = RowAlpha::Mixed;
};

// The alpha of each of height rows of width ARGB8888 pixels, pitch pixels from a row to
// the next.
std::vector<RowAlpha> RowsIn(const Uint32* pixels, int width, int height, int pitch);
// The rows of the renderer's target's top left width x height pixels, read back into
// buffer (kept by the caller: new buffers cost page faults); all mixed if SDL cannot.
std::vector<RowAlpha> ReadRows(SDL_Renderer* renderer, int width, int height,
                               std::vector<Uint32>& buffer);
// Runs of alike rows, top to bottom.
std::vector<RowBand> BandsOf(const std::vector<RowAlpha>& rows);

}  // namespace vh
