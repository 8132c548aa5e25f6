#pragma once
// Shows the text for its key on the label of the same object, in the current language's
// font settings, and follows every language switch until it is destroyed. `args` fill the
// text's placeholders ("{0}", see text_format.hpp). Two keys are special: "priseWords"
// labels keep the text other code gives them and only take the font settings; a
// "ballDescription" label that starts while the language is English keeps its authored
// text and ignores switches.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/localization/text_format.hpp"

namespace vh {

class Text;

class LocalizedText : public Behaviour {
  public:
    std::string key;
    std::vector<std::string> args;
    Ref<Text> textComponent;
    float defaultMaxSize = 0;  // the label's maximum auto-size font size as authored

    void Start() override;
    void OnDestroy() override;
    void UpdateText();
    // Shows that text from now on (code's texts: a question, a button's word).
    void Show(const LocalizedString& text);
    void Reflect(Reflector& r) override;

  private:
    // Takes the label and its authored settings, once.
    void Capture();

    bool captured_ = false;
    std::string defaultMaterial_;  // used when the font settings name no material
};

// Shows text on the label in the current language from now on, across language switches:
// the label's LocalizedText (one is added when it has none) takes the key and values.
void ShowLocalized(Text& label, const LocalizedString& text);

}  // namespace vh
