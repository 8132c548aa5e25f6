/*
 * Edits a line of text from the frame's typed characters and keys while focused, and mirrors it to
 * the text component and placeholder. Typing goes through SetText, which applies the limit; it and
 * Backspace end in Changed, which refreshes the display before calling listeners.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/core/utf8.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/text.hpp"

namespace vh {

void InputField::Focus() {
    if (!interactable || focused_) return;
    focused_ = true;
    Show();
}

void InputField::Blur() {
    if (!focused_) return;
    focused_ = false;
    Show();
    // Iterating over a copy lets a listener add or remove listeners. The focus is already cleared,
    // so a listener calling Blur again returns at once.
    auto listeners = onEndEdit;
    for (auto& l : listeners) l(text);
}

void InputField::SetText(const std::string& value) {
    auto points = Utf8Split(value);
    std::string kept;
    for (size_t i = 0; i < points.size() && (characterLimit <= 0 || int(i) < characterLimit); ++i)
        kept += points[i];
    // With a limit of 3, typing "d" after "abc" is cut back to "abc", so no listener runs.
    if (kept == text) return;
    text = kept;
    Changed();
}

void InputField::Changed() {
    Show();
    auto listeners = onValueChanged;
    for (auto& l : listeners) l(text);
}

void InputField::Update() {
    if (!focused_) return;
    const Input& in = world().input;
    if (in.KeyWentDown("Backspace") && !text.empty()) {
        auto points = Utf8Split(text);
        // Removes the last character's bytes: "né" shrinks from 3 bytes to 1.
        text.resize(text.size() - points.back().size());
        Changed();
    }
    if (!in.typedText().empty()) SetText(text + in.typedText());
    if (in.KeyWentDown("Return") || in.KeyWentDown("Keypad Enter")) {
        Blur();
        return;
    }
    Show();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !focused_);
    if (!textComponent) return;
    // The caret blinks twice a second in real time, so it blinks while paused too.
    bool caret = focused_ && std::fmod(world().time.realtime, 1.0) < 0.5;
    // The caret exists only in the displayed string, so listeners never receive it.
    textComponent->text = text + (caret ? "|" : "");
}

void InputField::Reflect(Reflector& r) {
    r.Field("text", text);
    r.Field("characterLimit", characterLimit);
    r.Field("textComponent", textComponent);
    r.Field("placeholder", placeholder);
    r.Field("interactable", interactable);
}

}  // namespace vh
