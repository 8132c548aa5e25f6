#pragma once
// Pixels handed to a renderer to make a texture of (rendered text): rows top to bottom,
// each pixel 0xAARRGGBB with straight (not premultiplied) alpha.
#include <cstdint>
#include <vector>

namespace vh {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // width * height

    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace vh
