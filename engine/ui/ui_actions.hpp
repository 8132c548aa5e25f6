#pragma once
// Named handler methods that scene files point buttons at: {"target": "Canvas/Pause",
// "method": "LevelUI.Pause", "argument": ""}. The game registers each one once:
//   UiActions::Register("LevelUI.Pause", &LevelUI::Pause);           // on the target's LevelUI
//   UiActions::Register("LevelUI.PlaySfx", &LevelUI::PlaySfx);       // takes the argument
//   UiActions::Register("Debug.Log", [](GameObject*, const std::string& arg) { ... });
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

using UiAction = std::function<void(GameObject* target, const std::string& argument)>;

class UiActions {
  public:
    static void Register(const std::string& name, UiAction action);
    template <class T>
    static void Register(const std::string& name, void (T::*method)());
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const std::string&));
    static bool Has(const std::string& name);
    // Runs the named handler; false (with a log line) when there is none.
    static bool Invoke(const std::string& name, GameObject* target, const std::string& argument);

  private:
    template <class T>
    static T* TargetComponent(const std::string& name, GameObject* target);
};

template <class T>
T* UiActions::TargetComponent(const std::string& name, GameObject* target) {
    T* component = target ? target->GetComponent<T>() : nullptr;
    if (!component)
        Log::Warning("Button handler " + name + ": " +
                     (target ? "\"" + target->Path() + "\" has no such component" : "no target"));
    return component;
}

template <class T>
void UiActions::Register(const std::string& name, void (T::*method)()) {
    Register(name, [name, method](GameObject* target, const std::string&) {
        if (T* t = TargetComponent<T>(name, target)) (t->*method)();
    });
}

template <class T>
void UiActions::Register(const std::string& name, void (T::*method)(const std::string&)) {
    Register(name, [name, method](GameObject* target, const std::string& argument) {
        if (T* t = TargetComponent<T>(name, target)) (t->*method)(argument);
    });
}

}  // namespace vh
