/*
 * Keeps the ignored layer pairs as bit rows and answers Box2D's question whether two fixtures may
 * collide from their layers.
 */
#include "engine/physics/layer_collision_matrix.hpp"

#include "engine/physics/fixture_link.hpp"

namespace vh {
namespace {
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}
}  // namespace

bool LayerCollisionMatrix::SetIgnored(int layerA, int layerB, bool ignore) {
    // False also when nothing would change, which spares the caller a refilter.
    if (!ValidLayer(layerA) || !ValidLayer(layerB) || IsIgnored(layerA, layerB) == ignore)
        return false;
    const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (ignore) {
        // Both rows are written to keep lookups symmetric: (3, 5) sets bit 5 of row 3 and bit 3 of
        // row 5.
        ignored_[layerA] |= bitB;
        ignored_[layerB] |= bitA;
    } else {
        ignored_[layerA] &= ~bitB;
        ignored_[layerB] &= ~bitA;
    }
    return true;
}

bool LayerCollisionMatrix::IsIgnored(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (ignored_[layerA] >> layerB) & 1u;
}

bool LayerCollisionMatrix::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !IsIgnored(FixtureLayer(a), FixtureLayer(b));
}

}  // namespace vh
