/*
 * Finds a popup's child by path and then the wanted component on that child, two steps that each
 * log their own failure and answer null. The text, image and button helpers share this route, so
 * whoever sets a label or binds a click has a single pointer to test.
 */
#include "game/menus/popup_parts.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace vh {
namespace {

template <class T>
T* PartWith(GameObject& popup, std::string_view path, const char* what) {
    GameObject* part = PopupPart(popup, path);
    if (!part) return nullptr;
    // A child that exists but lacks the component gets a warning of its own here; a missing child
    // was already logged by PopupPart, so neither fault is reported twice.
    T* component = part->GetComponent<T>();
    if (!component)
        Log::Warning("Popup template \"" + popup.name + "\": \"" + std::string(path) +
                     "\" is not " + what);
    return component;
}

}  // namespace

GameObject* PopupPart(GameObject& popup, std::string_view path) {
    GameObject* part = popup.Find(path);
    if (!part)
        Log::Warning("Popup template \"" + popup.name + "\" has no \"" + std::string(path) +
                     "\"; that part is left out");
    return part;
}

Text* PopupText(GameObject& popup, std::string_view path) {
    return PartWith<Text>(popup, path, "a text label");
}

Image* PopupImage(GameObject& popup, std::string_view path) {
    return PartWith<Image>(popup, path, "an image");
}

void SetPopupText(GameObject& popup, std::string_view path, const std::string& text) {
    if (Text* label = PopupText(popup, path)) label->text = text;
}

void OnPopupClick(GameObject& popup, std::string_view path, std::function<void()> onClick) {
    Button* button = PartWith<Button>(popup, path, "a button");
    if (!button) return;
    // Clearing first keeps one click from running two actions when the same button is bound again.
    button->RemoveAllListeners();
    button->AddListener(std::move(onClick));
}

}  // namespace vh
