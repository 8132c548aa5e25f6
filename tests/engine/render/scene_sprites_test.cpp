/*
 * Checks that the sprite names of a scene are gathered from its JSON and from the templates it
 * refers to, without loading the scene. The test writes a small project into a temporary folder,
 * opens a world on it, and compares the names and their order. Scenes outside the build list or
 * with broken JSON must give an empty list and log nothing.
 */
#include "engine/render/scene_sprites.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(SceneSpriteNames, TheSceneAndTheTemplatesItNamesGiveTheirSpritesInOrder) {
    const auto folder = TempFolder("scene_sprites");
    // Empty files are enough, since only the names matter here. "unused" has a file but nothing
    // refers to it, so it must not be listed.
    for (const char* sprite : {"sky", "card", "coin", "unused"})
        Write(folder / "sprites" / (std::string(sprite) + ".png"), "");
    Write(folder / "scenes" / "build.json", R"(["Menu"])");
    // A label that mentions a sprite, a name that is no file, a template named twice, and
    // a template that names another (and itself).
    Write(folder / "scenes" / "Menu.json", R"({"objects": [
        {"name": "sky", "components": [{"type": "Image", "sprite": "sky"},
                                       {"type": "Text", "text": "sky coin"}]},
        {"prefab": "Card"}, {"prefab": "Card"}, {"name": "Ghost", "icon": "ghost"}]})");
    Write(folder / "prefabs" / "Card.json", R"({"components": [{"type": "Image", "sprite": "card"}],
        "children": [{"prefab": "Coin"}]})");
    Write(folder / "prefabs" / "Coin.json", R"({"sprite": "coin", "spawns": "Coin"})");
    TestWorld t(folder);
    // "coin" comes before "card" although Card.json writes its components first: what the children
    // name is gathered ahead of them.
    EXPECT_EQ(SceneSpriteNames(t.library, "Menu"),
              (std::vector<std::string>{"sky", "coin", "card"}));
    EXPECT_TRUE(SceneSpriteNames(t.library, "NotInTheBuild").empty());
    Write(folder / "scenes" / "build.json", R"(["Menu", "Broken"])");
    Write(folder / "scenes" / "Broken.json", "{");
    TestWorld again(folder);
    EXPECT_TRUE(SceneSpriteNames(again.library, "Broken").empty());
    EXPECT_TRUE(Log::Lines().empty()) << "loading the scene reports its problems, not this";
}

}  // namespace
}  // namespace vh::test
