#pragma once
// A stretch of work that moves no interface element and changes no placement (painting
// the canvases): while one lives, each RectTransform works out its layout once and reuses
// it. Outside one, every call lays out afresh, so moves made by code are taken in.
//   { LayoutPass pass; ... rt->LocalRect() ... }  // the memo ends with the scope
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

}  // namespace vh
