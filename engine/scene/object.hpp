#pragma once
// Base of everything that lives in a scene, and the weak reference to it.
#include <memory>

namespace vh {

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Expires when the object is deleted; weak references watch it.
    std::weak_ptr<const void> LifeToken() const { return life_; }

  private:
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

// Non-owning reference that reads as absent once its object is destroyed.
// Never keep a raw pointer to an object of another scene; keep a Ref.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        token_ =
            object ? static_cast<const Object*>(object)->LifeToken() : std::weak_ptr<const void>{};
    }

    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace vh
