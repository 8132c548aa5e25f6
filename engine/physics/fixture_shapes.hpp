#pragma once
// A collider's pieces as Box2D shapes in its body's local space, and the in-place update
// of existing fixtures (Box2D allows changing a fixture's shape as long as its kind and
// vertex count stay), which keeps their contacts: no exit/enter churn when an animated
// child or a resized box moves its shape.
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include <memory>
#include <vector>

#include "engine/physics/body_frame.hpp"
#include "engine/physics/collider_shape.hpp"

namespace vh {

// Pieces Box2D cannot take (no area, too many points, zero length: an object scaled
// to nothing) are left out and counted in dropped.
std::vector<std::unique_ptr<b2Shape>> MakeFixtureShapes(const std::vector<ColliderShape>& pieces,
                                                        const BodyFrame& frame, int& dropped);

// False (and nothing changed) unless shapes match the fixtures one to one in kind and
// vertex count.
bool ReplaceShapesInPlace(const std::vector<b2Fixture*>& fixtures,
                          const std::vector<std::unique_ptr<b2Shape>>& shapes);

}  // namespace vh
