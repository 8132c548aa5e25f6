#pragma once
// Loads the chosen language's texts (a JSON file per language in the read-only data
// folder) into a key-to-text table and raises the language-switch event when done.
//
// Only the languages listed in `languages` are read: any other name (a stored value that
// is a path, say) loads English instead, with a log line. A file that cannot be read, is
// not JSON or has no "items" list is logged and English is loaded in its place. A newer
// load supersedes an older one still reading.
#include <map>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/reflect.hpp"
#include "game/localization/text_format.hpp"

namespace vh {

// Font settings for a group of languages; language files name one by `name`.
struct LocalizationFont {
    std::string name;
    std::string font;                          // font file in the cooked fonts folder
    std::string material;                      // label style preset; "" keeps the label's own
    std::vector<float> margin = {0, 0, 0, 0};  // left, top, right, bottom
    float additionalFontSizeMax = 0;
    float characterSpacing = 0;
    float wordSpacing = 0;

    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("font", font);
        r.Field("material", material);
        r.Field("margin", margin);
        r.Field("additionalFontSizeMax", additionalFontSizeMax);
        r.Field("characterSpacing", characterSpacing);
        r.Field("wordSpacing", wordSpacing);
    }
};

// A language the game ships: its file is `name` + ".json"; the language popup shows
// `nativeName`.
struct LanguageInfo {
    std::string name;
    std::string nativeName;

    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("nativeName", nativeName);
    }
};

class LocalizationManager : public Behaviour {
  public:
    static constexpr const char* kFallbackLanguage = "English";

    std::map<std::string, std::string> localizedText;
    std::vector<LocalizationFont> fonts;
    int currentFont = 0;
    PluralRule plural = PluralRule::OneOther;  // the loaded file's
    std::vector<LanguageInfo> languages;       // set in the scene; none means English only

    void LoadLocalizedText(const std::string& fileName);
    Co LoadText(std::string path);
    std::string GetLocalizedValue(const std::string& key) const;
    // The text for its key with its placeholders filled in ("STAGE {0}" and 2: "STAGE 2").
    std::string Translate(const LocalizedString& text) const;

    bool IsShipped(const std::string& language) const;
    // The language itself when the game ships it; otherwise English, logged.
    std::string ShippedOrEnglish(const std::string& language) const;
    // The font settings in use, or none when `fonts` has no such entry.
    const LocalizationFont* CurrentFont() const;

    void Reflect(Reflector& r) override;

  private:
    // The file failed: English instead, unless it was English.
    void FallBack(const std::string& fileName, const std::string& problem);
    void Apply(const std::string& fileName, const std::string& text);

    unsigned generation_ = 0;
};

// The running game's translation of text for what is no label (the share text, a reminder);
// "missing" while there is no game.
std::string Translated(const LocalizedString& text);

}  // namespace vh
