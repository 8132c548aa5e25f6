/*
 * Keeps a label's text and font settings in step with the current language. Start and Show both
 * call Capture before UpdateText, which works from the authored size and material saved there.
 * After Start has subscribed, a language switch runs UpdateText again until OnDestroy ends the
 * subscription.
 */
#include "game/localization/localized_text.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/localization/localization_manager.hpp"

namespace vh {

void LocalizedText::Capture() {
    // captured_ is set only once a label is found, so a later call can try again; after that the
    // authored values are never overwritten by translated ones.
    if (captured_) return;
    textComponent = gameObject().GetComponent<Text>();
    if (!textComponent) return;
    captured_ = true;
    defaultMaxSize = textComponent->fontSizeMax;
    defaultMaterial_ = textComponent->material;
}

void LocalizedText::Start() {
    Capture();
    if (!textComponent) return;
    GameManager* gm = GameManager::gm.get();
    if (key == "ballDescription" && gm && gm->language == "English") return;
    if (gm) UpdateText();
    GameManager::OnLanguageSwitch.Subscribe(this, [this] { UpdateText(); });
}

void LocalizedText::OnDestroy() {
    GameManager::OnLanguageSwitch.Unsubscribe(this);
}

void LocalizedText::Show(const LocalizedString& text) {
    key = text.key;
    args = text.values;
    Capture();
    UpdateText();
}

void LocalizedText::UpdateText() {
    GameManager* gm = GameManager::gm.get();
    LocalizationManager* lang = gm ? gm->lang : nullptr;
    if (!textComponent || !lang) return;
    if (key != "priseWords") textComponent->text = lang->Translate({key, args});
    const LocalizationFont* font = lang->CurrentFont();
    if (!font) return;
    textComponent->material = font->material.empty() ? defaultMaterial_ : font->material;
    textComponent->font = font->font;
    textComponent->margin = font->margin;
    // Added to the authored size, not the current one, so repeated switches do not pile up: 40
    // authored and 4 extra give 44 each time.
    textComponent->fontSizeMax = defaultMaxSize + font->additionalFontSizeMax;
    textComponent->characterSpacing = font->characterSpacing;
    textComponent->wordSpacing = font->wordSpacing;
}

void LocalizedText::Reflect(Reflector& r) {
    r.Field("key", key);
    r.Field("args", args);
    r.Field("textComponent", textComponent);
    r.Field("defaultMaxSize", defaultMaxSize);
}

void ShowLocalized(Text& label, const LocalizedString& text) {
    GameObject& owner = label.gameObject();
    auto* localized = owner.GetComponent<LocalizedText>();
    if (!localized) localized = owner.AddComponent<LocalizedText>();
    // Show captures the label itself, so a component added just now need not have run Start.
    localized->Show(text);
}

}  // namespace vh
