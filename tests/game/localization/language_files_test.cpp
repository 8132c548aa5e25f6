// The shipped language files against each other, the scenes and the fonts: every file has
// exactly English's keys, every key a scene or template shows is there, and every
// character has a glyph in the font its language uses.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/platform/assets.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/utf8.hpp"
#include "game/localization/language_file.hpp"

namespace vh::test {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = VORNHOLD_ASSETS_DIR;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The LocalizationManager's settings in the launch scene.
const json& LocalizationSettings() {
    static json settings = [] {
        json scene = json::parse(Read(kAssets / "scenes/LaunchScene.json"));
        for (const json& object : scene["objects"])
            for (const json& c : object.value("components", json::array()))
                if (c.value("type", "") == "LocalizationManager") return c;
        return json::object();
    }();
    return settings;
}

struct Language {
    std::string name;
    LanguageFile file;
};

std::vector<Language> ShippedLanguages() {
    std::vector<Language> out;
    for (const json& l : LocalizationSettings().value("languages", json::array())) {
        std::string name = l.value("name", "");
        std::string problem;
        auto file = ParseLanguageFile(Read(kAssets / (name + ".json")), problem);
        if (!file) {
            ADD_FAILURE() << name << ".json: " << problem;
            continue;
        }
        EXPECT_EQ(file->leftOut, 0) << name << ".json has items without a key and text, or "
                                    << "a key twice";
        out.push_back({name, std::move(*file)});
    }
    return out;
}

// Every LocalizedText key under a JSON value, with where it is.
void KeysIn(const json& value, const std::string& file,
            std::set<std::pair<std::string, std::string>>& out) {
    if (value.is_object()) {
        if (value.value("type", "") == "LocalizedText") out.insert({value.value("key", ""), file});
        for (const auto& [k, v] : value.items()) KeysIn(v, file, out);
    } else if (value.is_array()) {
        for (const json& v : value) KeysIn(v, file, out);
    }
}

TEST(LanguageFiles, EveryLanguageHasExactlyTheKeysOfEnglish) {
    auto languages = ShippedLanguages();
    ASSERT_GE(languages.size(), 7u);
    const Language& english = languages.front();
    ASSERT_EQ(english.name, "English");
    for (const Language& l : languages) {
        for (const auto& [key, text] : english.file.texts)
            EXPECT_TRUE(l.file.texts.contains(key))
                << l.name << ".json lacks \"" << key << "\", which English.json has: add its "
                << l.name << " text";
        for (const auto& [key, text] : l.file.texts)
            EXPECT_TRUE(english.file.texts.contains(key))
                << l.name << ".json has \"" << key << "\", which English.json lacks";
    }
}

TEST(LanguageFiles, EveryKeyAScreenShowsExists) {
    auto languages = ShippedLanguages();
    ASSERT_FALSE(languages.empty());
    std::set<std::pair<std::string, std::string>> used;
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& entry : fs::directory_iterator(kAssets / folder))
            KeysIn(json::parse(Read(entry.path())),
                   std::string(folder) + "/" + entry.path().filename().string(), used);
    ASSERT_FALSE(used.empty());
    for (const auto& [key, file] : used) {
        if (key == "priseWords") continue;  // takes only the font; its text comes from code
        EXPECT_TRUE(languages.front().file.texts.contains(key))
            << file << " shows the key \"" << key << "\", which English.json lacks";
    }
}

TEST(LanguageFiles, EveryCharacterHasAGlyphInItsLanguagesFont) {
    Assets::SetRoot(kAssets);
    FontLibrary::Shared().Clear();
    std::map<std::string, std::string> fontFiles;
    for (const json& f : LocalizationSettings().value("fonts", json::array()))
        fontFiles[f.value("name", "")] = f.value("font", "");
    for (const Language& l : ShippedLanguages()) {
        ASSERT_TRUE(fontFiles.contains(l.file.font))
            << l.name << ".json names font settings \"" << l.file.font
            << "\" that the launch scene lacks";
        TTF_Font* font = FontLibrary::Shared().Get(fontFiles[l.file.font], 24);
        ASSERT_NE(font, nullptr) << fontFiles[l.file.font];
        for (const auto& [key, text] : l.file.texts)
            for (std::string_view cp : Utf8Split(text)) {
                char32_t c = Utf8Decode(cp);
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, Uint32(c)))
                    << l.name << ".json \"" << key << "\": U+" << std::hex << uint32_t(c) << " ("
                    << cp << ") is not in " << fontFiles[l.file.font];
            }
    }
}

}  // namespace
}  // namespace vh::test
