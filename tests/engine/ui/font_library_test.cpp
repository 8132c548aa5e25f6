#include "engine/ui/font_library.hpp"

#include <gtest/gtest.h>

#include "engine/platform/assets.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// The fonts open from the file's bytes in memory and measure as the file opened by name does;
// remembered widths are those of their own font and text.
TEST(FontLibrary, FontsMeasureAsTheFileItselfDoes) {
    TestWorld t(VORNHOLD_ASSETS_DIR);
    FontLibrary& fonts = FontLibrary::Shared();  // starts SDL_ttf
    for (const char* file : {FontLibrary::kMainFont, "Manrope-Bold.ttf", FontLibrary::kCjkFont})
        for (int size : {12, 36}) {
            TTF_Font* own = TTF_OpenFont(Assets::PathOf(std::string("fonts/") + file).c_str(), size);
            ASSERT_NE(own, nullptr) << file;
            TTF_SetFontHinting(own, TTF_HINTING_LIGHT);
            TTF_Font* shared = fonts.Get(file, size);
            ASSERT_NE(shared, nullptr) << file;
            for (const char* text : {"Vornhold", "LEVEL 12", "商店"}) {
                int ownW = 0, ownH = 0, sharedW = 0, sharedH = 0;
                TTF_SizeUTF8(own, text, &ownW, &ownH);
                TTF_SizeUTF8(shared, text, &sharedW, &sharedH);
                EXPECT_EQ(sharedW, ownW) << file << " " << size << " " << text;
                EXPECT_EQ(sharedH, ownH) << file << " " << size << " " << text;
                for (int again = 0; again < 2; ++again)
                    EXPECT_EQ(fonts.Width(shared, text), ownW) << file << " " << size << " " << text;
            }
            EXPECT_EQ(TTF_FontLineSkip(shared), TTF_FontLineSkip(own)) << file;
            TTF_CloseFont(own);
        }
}

}  // namespace
}  // namespace vh::test
