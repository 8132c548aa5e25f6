#pragma once
// Loads the chosen language's texts (a JSON file per language in the read-only data
// folder) into a key-to-text table and raises the language-switch event when done.
#include <map>
#include <string>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

// Font settings for a group of languages; language files name one by `name`.
struct LocalizationFont {
    std::string name;
    std::string font;                          // font file in the cooked fonts folder
    std::string material;                      // text style preset of the label renderer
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

class LocalizationManager : public Behaviour {
  public:
    std::map<std::string, std::string> localizedText;
    std::vector<LocalizationFont> fonts;
    int currentFont = 0;

    void LoadLocalizedText(const std::string& fileName);
    Co LoadText(std::string path);
    std::string GetLocalizedValue(const std::string& key) const;
    void Reflect(Reflector& r) override;

  private:
    // A newer load supersedes an older one still reading.
    unsigned generation_ = 0;
};

}  // namespace vh
