#pragma once
// The parts of a screen or popup, found by child path under it ("Placeholder/Action1"). A
// scene or template without a part the game looks for is a fault of that file: it is
// logged and that part is left out, so the screen still works.
#include <functional>
#include <string>
#include <string_view>

namespace vh {

class Button;
class GameObject;
class Image;
class Text;

GameObject* FindPart(GameObject& owner, std::string_view path);
Text* PartText(GameObject& owner, std::string_view path);
Image* PartImage(GameObject& owner, std::string_view path);
void SetPartText(GameObject& owner, std::string_view path, const std::string& text);
// Replaces what code bound to that button by `onClick`.
void OnPartClick(GameObject& owner, std::string_view path, std::function<void()> onClick);

}  // namespace vh
