#pragma once
// Which layer pairs meet: a symmetric 32x32 matrix, all pairs meeting by default. It is
// Box2D's contact filter, so fixtures of ignored layer pairs never touch.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>

namespace vh {

class LayerCollisionMatrix : public b2ContactFilter {
  public:
    LayerCollisionMatrix() { ignored_.fill(0); }

    // Returns whether the setting changed. Layers outside 0..31 are ignored.
    bool SetIgnored(int layerA, int layerB, bool ignore);
    bool IsIgnored(int layerA, int layerB) const;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  private:
    std::array<uint32_t, 32> ignored_;  // bit b of row a: pair (a, b) ignored
};

}  // namespace vh
