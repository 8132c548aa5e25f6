#pragma once
// Components sit on scene objects. Behaviours are components the world calls at its
// fixed moments; override only the handlers you need (the world skips the rest).
#include <string>

#include "engine/scene/coroutine.hpp"
#include "engine/scene/object.hpp"

namespace vh {

class GameObject;
class Reflector;
class Transform;
class World;
struct Collision;
class Collider;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    // Registered type name ("SpearManager"); empty for unregistered helpers.
    const std::string& TypeName() const { return typeName_; }

    // Reads or writes the fields a scene file may set. Call the base first.
    virtual void Reflect(Reflector&) {}

  private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::string typeName_;
};

// Which handlers a behaviour type overrides; the world lists it only where needed.
enum HookMask : unsigned {
    kHookStart = 1,
    kHookUpdate = 2,
    kHookFixedUpdate = 4,
    kHookLateUpdate = 8,
};

class Behaviour : public Component {
  public:
    // Types with a smaller order run their Start/Update/FixedUpdate/LateUpdate first.
    static constexpr int kExecutionOrder = 0;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    int ExecutionOrder() const { return order_; }
    unsigned long long CreationSequence() const { return sequence_; }

    // Handlers, in the order the world calls them.
    virtual void Awake() {}        // on creation (first activation)
    virtual void OnEnable() {}     // each time it becomes active and enabled
    virtual void Start() {}        // before its first Update
    virtual void Update() {}       // every frame
    virtual void FixedUpdate() {}  // every physics step
    virtual void LateUpdate() {}   // after every frame's updates and animation
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics events, delivered after the step.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // Timed sequences owned by this behaviour: they run at once up to their first wait
    // and end when the object is destroyed or made inactive.
    CoHandle StartCoroutine(Co sequence);
    void StopCoroutine(CoHandle handle);

  private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool dying_ = false;
    unsigned hooks_ = 0;
    int order_ = 0;
    unsigned long long sequence_ = 0;  // creation order, ties the execution order
};

template <class T>
constexpr unsigned HooksOf() {
    unsigned mask = 0;
    if (!std::is_same_v<decltype(&T::Start), decltype(&Behaviour::Start)>) mask |= kHookStart;
    if (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>) mask |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
        mask |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
        mask |= kHookLateUpdate;
    return mask;
}

}  // namespace vh
