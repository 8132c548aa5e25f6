/*
 * Maintains the tree of scene objects: each parent owns its children, and a scene owns its roots.
 * Changes of activity or parent first bring the cached activeInHierarchy_ flags up to date, then
 * tell the world to activate or deactivate the subtree. That last step, like registering a new
 * behaviour, happens only once the object is live; before that only the state is stored.
 */
#include "engine/scene/game_object.hpp"

#include <algorithm>

#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace vh {

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(world) {
    activeInHierarchy_ = true;
}

GameObject::~GameObject() {
    // Children first, so each sees its parent alive while it goes.
    children_.clear();
    // Cleared in the body, while the object's own members still exist for component destructors to
    // use.
    components_.clear();
}

void GameObject::RefreshActiveInHierarchy(std::vector<GameObject*>& changed) {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now != activeInHierarchy_) changed.push_back(this);
    activeInHierarchy_ = now;
    // Children come after this object's flag is set, since each reads its parent's.
    for (auto& c : children_) c->RefreshActiveInHierarchy(changed);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    std::vector<GameObject*> changed;
    RefreshActiveInHierarchy(changed);
    // Under an inactive parent the switch changes no effective state, so the world is not told.
    if (!live_ || changed.empty()) return;
    if (active)
        world_.ActivateTree(*this);
    else
        world_.DeactivateTree(*this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A root given a null parent passes this test and moves to the end of its scene's roots.
    if (newParent == parent_ && newParent) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking and set again afterwards, so that the object can keep its place under
    // the new parent.
    Vec3 pos = transform.Position();
    float rot = transform.Rotation();

    // Holds ownership between the two lists; without it, erasing the list's pointer would destroy
    // this object.
    std::unique_ptr<GameObject> self;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_)
        take(parent_->children_);
    else if (scene_)
        take(scene_->roots_);
    if (!self) return;

    bool wasActive = activeInHierarchy_;
    parent_ = newParent;
    // An object detached from its parent becomes a root of the scene it was already in.
    Scene* target = newParent ? newParent->scene_ : scene_;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else if (target)
        target->roots_.push_back(std::move(self));
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = target;
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(*this);

    if (worldPositionStays) {
        transform.SetPosition(pos);
        transform.SetRotation(rot);
    }
    std::vector<GameObject*> changed;
    RefreshActiveInHierarchy(changed);
    // Moving between two active parents, or two inactive ones, leaves the flag alone and causes no
    // activation calls.
    if (live_ && wasActive != activeInHierarchy_) {
        if (activeInHierarchy_)
            world_.ActivateTree(*this);
        else
            world_.DeactivateTree(*this);
    }
}

// Walks down one name per step: "a/b" looks for child a, then for b among its children. An empty
// path gives this object. Only the first living child of a matching name is followed, so b under a
// second child a is not found.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    // Starts with the topmost ancestor's name, whereas Find leaves out the object it starts from:
    // for B under root A this gives "A/B", but A finds it as "B".
    return parent_ ? parent_->Path() + "/" + name : name;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component,
                                    const std::string& typeName, int order, unsigned hooks) {
    Component* c = component.get();
    c->owner_ = this;
    c->typeName_ = typeName;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // Filled in before Register, so the world receives the behaviour with its hooks and order
        // set.
        b->hooks_ = hooks;
        b->order_ = order;
    }
    components_.push_back(std::move(component));
    if (live_) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            world_.Register(*b);
            if (activeInHierarchy_) world_.ActivateTree(*this);
        }
    }
    return c;
}

}  // namespace vh
