#pragma once
// The parts of a screen or popup, found by child path under it ("Placeholder/Action1"). A
// scene or template without a part the game looks for is a fault of that file: it is
// logged and that part is left out, so the screen still works.
#include <functional>
#include <string>
#include <string_view>

#include "game/localization/text_format.hpp"

namespace vh {

class Button;
class GameObject;
class Image;
class Text;

GameObject* FindPart(GameObject& owner, std::string_view path);
Text* PartText(GameObject& owner, std::string_view path);
Image* PartImage(GameObject& owner, std::string_view path);
void SetPartText(GameObject& owner, std::string_view path, const std::string& text);
// The label shows that text of the language table from now on, across language switches.
void SetPartLocalized(GameObject& owner, std::string_view path, const LocalizedString& text);
// Replaces what code bound to that button by `onClick`.
void OnPartClick(GameObject& owner, std::string_view path, std::function<void()> onClick);

}  // namespace vh
