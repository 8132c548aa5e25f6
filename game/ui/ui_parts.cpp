/*
 * Looks up children of a screen by path and reads, fills or binds them. The typed helpers go
 * through PartWith, which goes through FindPart, so a missing part or a wrong component is logged
 * in one place and comes back as null. The setters then do nothing.
 */
#include "game/ui/ui_parts.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/localization/localized_text.hpp"

namespace vh {
namespace {

template <class T>
T* PartWith(GameObject& owner, std::string_view path, const char* what) {
    GameObject* part = FindPart(owner, path);
    // FindPart has already logged the missing path; a second warning would only repeat it.
    if (!part) return nullptr;
    T* component = part->GetComponent<T>();
    if (!component)
        Log::Warning("\"" + owner.name + "\": \"" + std::string(path) + "\" is not " + what);
    return component;
}

}  // namespace

GameObject* FindPart(GameObject& owner, std::string_view path) {
    GameObject* part = owner.Find(path);
    if (!part)
        Log::Warning("\"" + owner.name + "\" has no \"" + std::string(path) +
                     "\"; that part is left out");
    return part;
}

Text* PartText(GameObject& owner, std::string_view path) {
    return PartWith<Text>(owner, path, "a text label");
}

Image* PartImage(GameObject& owner, std::string_view path) {
    return PartWith<Image>(owner, path, "an image");
}

void SetPartText(GameObject& owner, std::string_view path, const std::string& text) {
    if (Text* label = PartText(owner, path)) label->text = text;
}

void SetPartLocalized(GameObject& owner, std::string_view path, const LocalizedString& text) {
    if (Text* label = PartText(owner, path)) ShowLocalized(*label, text);
}

void OnPartClick(GameObject& owner, std::string_view path, std::function<void()> onClick) {
    Button* button = PartWith<Button>(owner, path, "a button");
    if (!button) return;
    // Cleared first, so binding the same button again does not leave the earlier callback running
    // beside the new one.
    button->RemoveAllListeners();
    button->AddListener(std::move(onClick));
}

}  // namespace vh
