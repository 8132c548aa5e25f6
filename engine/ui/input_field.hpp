#pragma once
// A one-line text entry. A press on it takes the keyboard (SDL text input arrives as
// typed text), a press elsewhere or Return lets it go. Backspace deletes the last
// character; characterLimit (0 = none) counts characters, not bytes. It shows its text
// on textComponent with a blinking caret while focused, and the placeholder object
// while empty.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace vh {

class Text;

class InputField : public Behaviour, public PointerHandler {
  public:
    std::string text;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    bool interactable = true;

    bool focused() const { return focused_; }
    void Focus();
    void Blur();
    void SetText(const std::string& value);
    // Called with the text after each change, and when editing ends.
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    bool HandlesPress() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void OnDeselect() override { Blur(); }
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override { Blur(); }
    void Reflect(Reflector& r) override;

  private:
    void Show();
    void Changed();
    bool focused_ = false;
};

}  // namespace vh
