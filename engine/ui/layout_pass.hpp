#pragma once
// A stretch of work that moves no interface element and changes no placement (painting
// the canvases): while one lives, each RectTransform works out its layout once and reuses
// it. Outside one, every call lays out afresh, so moves made by code are taken in.
//   { LayoutPass pass; ... rt->LocalRect() ... }  // the memo ends with the scope
// Each remembered value sits in a PassMemo of its owner, so nothing outlives its object.
#include <cstdint>

namespace vh {

class LayoutPass {
  public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    // The pass layouts are reused in, 0 when none is.
    static std::uint64_t Current();

  private:
    std::uint64_t outer_;
};

// A value worked out once per layout pass; outside one, every Get works it out.
template <class T>
class PassMemo {
  public:
    template <class Compute>
    T Get(Compute compute) {
        const std::uint64_t pass = LayoutPass::Current();
        if (pass != 0 && pass_ == pass) return value_;
        T value = compute();
        if (pass != 0) pass_ = pass, value_ = value;
        return value;
    }

  private:
    std::uint64_t pass_ = 0;
    T value_{};
};

}  // namespace vh
