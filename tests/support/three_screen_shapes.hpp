#pragma once
// The three screen shapes the game is laid out for, as test parameters: 4:3, 16:9, 19.5:9.
#include <gtest/gtest.h>

#include <string>

namespace vh::test {

struct Shape {
    int width, height;
};

inline auto ThreeScreenShapes() {
    return ::testing::Values(Shape{1024, 768}, Shape{1280, 720}, Shape{2340, 1080});
}

// "1024x768": the name a parameterised case gets.
inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& p) {
    return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
}

}  // namespace vh::test
