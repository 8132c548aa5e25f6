#pragma once
// Shows the text for its key on the label of the same object, in the current language's
// font settings, and follows every language switch until it is destroyed. Two keys are
// special: "priseWords" labels keep the text other code gives them and only take the font
// settings; a "ballDescription" label that starts while the language is English keeps its
// authored text and ignores switches.
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class Text;

class LocalizedText : public Behaviour {
  public:
    std::string key;
    Ref<Text> textComponent;
    float defaultMaxSize = 0;  // the label's maximum auto-size font size as authored

    void Start() override;
    void OnDestroy() override;
    void UpdateText();
    void Reflect(Reflector& r) override;

  private:
    std::string defaultMaterial_;  // used when the font settings name no material
};

}  // namespace vh
