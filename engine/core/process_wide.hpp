#pragma once
// State that exists once per process: the settings store in use, the assets folder, the
// game's config, the log, the loader's flags, ... Every such value is a ProcessWide, so one
// call brings all of them back to an earlier moment: the unit tests remember them before
// each case and restore them after it, and a value added tomorrow is covered without a
// list to keep. References to scene objects need none of this: a Ref reads absent once its
// object is gone.
//
//   ProcessWide<std::filesystem::path> root{"assets"};
//   *root = "/elsewhere";            // or root = "/elsewhere"
//   ProcessWideBase::RestoreAll();   // root is "assets" again (nothing was remembered)
//
// T must be copyable. Remember and restore only while no other thread uses the values.
#include <utility>

namespace vh {

class ProcessWideBase {
  public:
    // Every value as it is now becomes the one RestoreAll returns to.
    static void RememberAll();
    // Every value back to what it was at the last RememberAll, or at its creation if it
    // was created since.
    static void RestoreAll();

  protected:
    ProcessWideBase();
    ~ProcessWideBase();
    ProcessWideBase(const ProcessWideBase&) = delete;
    ProcessWideBase& operator=(const ProcessWideBase&) = delete;

  private:
    virtual void Remember() = 0;
    virtual void Restore() = 0;
};

template <class T>
class ProcessWide final : ProcessWideBase {
  public:
    template <class... Args>
    explicit ProcessWide(Args&&... args)
        : value_(std::forward<Args>(args)...), remembered_(value_) {}

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& operator=(T value) {
        value_ = std::move(value);
        return value_;
    }

  private:
    void Remember() override { remembered_ = value_; }
    void Restore() override { value_ = remembered_; }

    T value_;
    T remembered_;
};

}  // namespace vh
