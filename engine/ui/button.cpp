/*
 * Keeps a button's held state from pointer events and, on a click, calls the scene's handlers
 * through UiActions by method name, then the listeners added in code.
 */
#include "engine/ui/button.hpp"

#include "engine/serial/reflect.hpp"
#include "engine/ui/ui_actions.hpp"

namespace vh {

void ButtonHandler::Reflect(Reflector& r) {
    r.Field("target", target);
    r.Field("method", method);
    r.Field("argument", argument);
}

void Button::AddListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::OnPointerDown(const PointerEvent&) {
    // A press while not interactable leaves the button unheld.
    held_ = interactable;
}

void Button::Click() {
    // Tested again here: the state may have changed since the press, and code can call Click
    // directly.
    if (!interactable || !IsActiveAndEnabled()) return;
    // Copies: a handler may change the lists or destroy this button.
    std::vector<ButtonHandler> handlers = onClick;
    std::vector<std::function<void()>> listeners = listeners_;
    for (const ButtonHandler& h : handlers)
        if (!h.method.empty()) UiActions::Invoke(h.method, h.target.get(), h.argument);
    for (const auto& listener : listeners) listener();
}

void Button::Reflect(Reflector& r) {
    r.Field("interactable", interactable);
    r.Field("onClick", onClick);
}

}  // namespace vh
