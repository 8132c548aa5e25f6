// The shipped language files against each other, the scenes and the fonts: every file has
// exactly English's keys with the same placeholders, every word form its plural rule
// needs, every key a scene or template shows is there, and every character has a glyph in
// the font its language uses.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/utf8.hpp"
#include "engine/platform/assets.hpp"
#include "engine/ui/font_library.hpp"
#include "game/localization/language_file.hpp"
#include "game/localization/text_format.hpp"

namespace vh::test {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = VORNHOLD_ASSETS_DIR;

// Binary mode keeps the bytes as stored, without newline translation. A file that cannot be opened
// gives an empty string, on which json::parse then throws.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The LocalizationManager's settings in the launch scene.
const json& LocalizationSettings() {
    // The scene is parsed once, on first use, and later calls share the result by reference. If no
    // such component is found the result is an empty object, so callers reading "languages" or
    // "fonts" with a default get an empty array.
    static json settings = [] {
        json scene = json::parse(Read(kAssets / "scenes/LaunchScene.json"));
        // Only the entries of "objects" themselves are searched, not anything nested inside them,
        // and the first match wins.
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

// Languages come back in the order the scene lists them, and callers depend on that by taking the
// first as English. A file that does not parse is reported and left out, so the others are still
// compared.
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
        // Items left out are a failure, but the rest of the file is still usable, so it is kept.
        // ASSERT macros are no option here, because they return without a value and this function
        // returns a vector.
        EXPECT_EQ(file->leftOut, 0) << name << ".json has items without a key and text, or "
                                    << "a key twice";
        out.push_back({name, std::move(*file)});
    }
    return out;
}

// Every LocalizedText key under a JSON value, with where it is.
void KeysIn(const json& value, const std::string& file,
            std::set<std::pair<std::string, std::string>>& out) {
    // A match is recorded and its members are still walked, so nested components are found too.
    // The set drops repeats of a key within one file but keeps one entry for each file that uses
    // it. A LocalizedText without a key is recorded as "" and not skipped.
    if (value.is_object()) {
        if (value.value("type", "") == "LocalizedText") out.insert({value.value("key", ""), file});
        for (const auto& [k, v] : value.items()) KeysIn(v, file, out);
    } else if (value.is_array()) {
        for (const json& v : value) KeysIn(v, file, out);
    }
}

TEST(LanguageFiles, EveryLanguageHasExactlyTheKeysOfEnglish) {
    auto languages = ShippedLanguages();
    // The size is asserted before front(), which is undefined on an empty vector. More than seven
    // languages are accepted.
    ASSERT_GE(languages.size(), 7u);
    const Language& english = languages.front();
    ASSERT_EQ(english.name, "English");
    for (const Language& l : languages) {
        // One loop for each direction: the first finds keys a translation lacks, the second finds
        // keys that only the translation has. English is also compared with itself, which passes
        // trivially.
        for (const auto& [key, text] : english.file.texts)
            EXPECT_TRUE(l.file.texts.contains(key))
                << l.name << ".json lacks \"" << key << "\", which English.json has: add its "
                << l.name << " text";
        for (const auto& [key, text] : l.file.texts)
            EXPECT_TRUE(english.file.texts.contains(key))
                << l.name << ".json has \"" << key << "\", which English.json lacks";
    }
}

// The value numbers of a text's placeholders ("1" of "{1:coin|coins}"), each once.
std::set<std::string> ValuesUsed(const std::string& text) {
    std::set<std::string> used;
    // Cutting at the colon makes "0" and "0:coin|coins" the same value, and without a colon the
    // whole placeholder is kept. So "{0} {0:coin|coins}" and a translation with only "{0}" both
    // give {"0"}, which lets a language without plural forms omit the word choice.
    for (const std::string& p : PlaceholdersOf(text)) used.insert(p.substr(0, p.find(':')));
    return used;
}

TEST(LanguageFiles, TranslationsKeepEveryPlaceholderAndTheirWordsHaveEveryForm) {
    auto languages = ShippedLanguages();
    ASSERT_FALSE(languages.empty());
    const Language& english = languages.front();
    for (const Language& l : languages) {
        // A file that names no plural rule is held to "oneOther". An unknown name ends the test,
        // since the number of forms could not be checked without a rule.
        std::optional<PluralRule> rule =
            PluralRuleNamed(l.file.plural.empty() ? "oneOther" : l.file.plural);
        ASSERT_TRUE(rule) << l.name << ".json names an unknown plural rule \"" << l.file.plural
                          << "\"";
        for (const auto& [key, text] : l.file.texts) {
            auto it = english.file.texts.find(key);
            if (it == english.file.texts.end()) continue;  // the key test says so
            // Sets are compared, so a translation may reorder or repeat the values but not drop
            // one or add one.
            EXPECT_EQ(ValuesUsed(text), ValuesUsed(it->second))
                << l.name << ".json \"" << key << "\": \"" << text
                << "\" must show the values English shows: \"" << it->second << "\"";
            for (const std::string& p : PlaceholdersOf(text)) {
                const size_t colon = p.find(':');
                if (colon == std::string::npos) continue;
                // Forms are separated by bars, so there is one more form than bars: "0:a|b|c" has
                // two bars and three forms, which is what oneFewMany needs.
                const auto forms = std::count(p.begin(), p.end(), '|') + 1;
                EXPECT_EQ(forms, PluralForms(*rule))
                    << l.name << ".json \"" << key << "\": {" << p << "} needs "
                    << PluralForms(*rule) << " forms under \"" << l.file.plural << "\"";
            }
        }
    }
}

TEST(LanguageFiles, EveryKeyAScreenShowsExists) {
    auto languages = ShippedLanguages();
    ASSERT_FALSE(languages.empty());
    // Keys are looked up in English alone; the test that compares key sets carries the result over
    // to the other languages. Each key keeps its file so that a failure can say where it is shown.
    std::set<std::pair<std::string, std::string>> used;
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& entry : fs::directory_iterator(kAssets / folder))
            if (entry.path().extension() == ".json")
                KeysIn(json::parse(Read(entry.path())),
                       std::string(folder) + "/" + entry.path().filename().string(), used);
    // If the folder walk found no keys at all, the loop below would pass without checking
    // anything.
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
    // A font is found in two steps: the language file names font settings, and the launch scene
    // maps those settings to a font file.
    std::map<std::string, std::string> fontFiles;
    for (const json& f : LocalizationSettings().value("fonts", json::array()))
        fontFiles[f.value("name", "")] = f.value("font", "");
    for (const Language& l : ShippedLanguages()) {
        // This has to precede the lookups with operator[], which would insert an empty file name
        // for unknown settings.
        ASSERT_TRUE(fontFiles.contains(l.file.font))
            << l.name << ".json names font settings \"" << l.file.font
            << "\" that the launch scene lacks";
        TTF_Font* font = FontLibrary::Shared().Get(fontFiles[l.file.font], 24);
        ASSERT_NE(font, nullptr) << fontFiles[l.file.font];
        for (const auto& [key, text] : l.file.texts)
            for (std::string_view cp : Utf8Split(text)) {
                // The text is split into one piece per code point, and the 32-bit glyph query also
                // covers characters above U+FFFF. The point size given to Get has no bearing on
                // whether a glyph exists.
                char32_t c = Utf8Decode(cp);
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, Uint32(c)))
                    << l.name << ".json \"" << key << "\": U+" << std::hex << uint32_t(c) << " ("
                    << cp << ") is not in " << fontFiles[l.file.font];
            }
    }
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// The language popup offers every shipped language under its own name, in a font that
// has that name's glyphs (so "日本語" is not boxes in the Latin font).
TEST(LanguageFiles, TheLanguagePopupNamesEachLanguageInItsOwnWords) {
    Assets::SetRoot(kAssets);
    FontLibrary::Shared().Clear();
    const json popup = json::parse(Read(kAssets / "prefabs/LanguagePopup.json"));
    std::map<std::string, json> buttons;  // language name -> its button
    // The search is a std::function because it calls itself, which a lambda held in auto could not
    // do by name. It finds "Languages" at any depth and files its direct children by name.
    std::function<void(const json&)> find = [&](const json& o) {
        if (o.value("name", "") == "Languages")
            for (const json& b : o.value("children", json::array())) buttons[b["name"]] = b;
        for (const json& c : o.value("children", json::array())) find(c);
    };
    find(popup);
    // value() returns a temporary here; binding it to a const reference keeps it alive to the end
    // of the test.
    const json& languages = LocalizationSettings().value("languages", json::array());
    // Together with the lookup of each language below, equal counts rule out a button for a
    // language that is not shipped.
    ASSERT_EQ(buttons.size(), languages.size());
    for (const json& l : languages) {
        const std::string name = l.value("name", "");
        ASSERT_TRUE(buttons.contains(name)) << "the language popup has no button " << name;
        // The last Text component among the button's direct children is taken as its label. If
        // there is none this stays null, and value() on a null json throws.
        json label;
        for (const json& c : buttons[name].value("children", json::array()))
            for (const json& component : c.value("components", json::array()))
                if (component.value("type", "") == "Text") label = component;
        const std::string text = label.value("text", "");
        EXPECT_EQ(text, l.value("nativeName", "")) << name;
        // The label's font and its text both go into the choice of file, and the glyphs are then
        // checked in whichever file is returned.
        const std::string file = FontLibrary::Shared().FileFor(label.value("font", ""), text);
        TTF_Font* font = FontLibrary::Shared().Get(file, 24);
        ASSERT_NE(font, nullptr) << file;
        for (std::string_view cp : Utf8Split(text))
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, Uint32(Utf8Decode(cp))))
                << name << ": " << cp << " is not in " << file;
    }
}

}  // namespace
}  // namespace vh::test
