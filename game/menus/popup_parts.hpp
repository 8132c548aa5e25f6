#pragma once
// The parts of a popup, found by child path under it ("Placeholder/Action1"). A template
// without a part the game looks for is a fault of the template: it is logged and that
// part is left out, so the popup still opens and closes.
#include <functional>
#include <string>
#include <string_view>

namespace vh {

class Button;
class GameObject;
class Image;
class Text;

GameObject* PopupPart(GameObject& popup, std::string_view path);
Text* PopupText(GameObject& popup, std::string_view path);
Image* PopupImage(GameObject& popup, std::string_view path);
void SetPopupText(GameObject& popup, std::string_view path, const std::string& text);
// Replaces what code bound to that button by `onClick`.
void OnPopupClick(GameObject& popup, std::string_view path, std::function<void()> onClick);

}  // namespace vh
