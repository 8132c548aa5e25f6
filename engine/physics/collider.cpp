/*
 * Holds the settings of a collider and answers geometric queries from the Box2D fixtures built for
 * it. Setters, enabling, disabling and reading saved fields rebuild nothing themselves: they set
 * dirty_ and tell the physics world. InWorld and the point and bounds queries call Sync first when
 * dirty_ is set, so they see changes made earlier in the same frame. The two touching queries read
 * recorded contacts instead and do not sync.
 */
#include "engine/physics/collider.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/b2_convert.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/physics_world_impl.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {
Collider::~Collider() {
    if (physics_) physics_->Withdraw(*this);
}

// Enlisting happens once, since OnDisable leaves physics_ set. ShapeChanged comes after it so that
// MarkDirty reaches the world just joined; without a physics world only dirty_ is set.
void Collider::OnEnable() {
    if (!physics_)
        if (PhysicsWorld* p = PhysicsWorld::Of(world())) p->Enlist(*this);
    ShapeChanged();
}

void Collider::OnDisable() {
    ShapeChanged();
}

void Collider::ShapeChanged() {
    dirty_ = true;
    if (physics_) physics_->MarkDirty();
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetDensity(float density) {
    density_ = density;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    ShapeChanged();
}

Rigidbody2D* Collider::attachedRigidbody() const {
    // Once built, the answer is the body actually used, which is null for a collider with a static
    // body of its own.
    if (body_) return attachedTo_;
    // Not built yet: the body it will join.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider::InWorld() const {
    if (dirty_ && physics_) physics_->Sync();
    // The empty test must come first: body_ is only dereferenced when there are fixtures.
    return !fixtures_.empty() && body_->IsEnabled();
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    if (dirty_ && physics_) physics_->Sync();
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

Bounds Collider::bounds() const {
    if (dirty_ && physics_) physics_->Sync();
    if (fixtures_.empty()) {
        Vec2 at = transform().Position().xy();
        return {at, at};
    }
    std::vector<b2AABB> parts;
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        // Polygons carry a thin skin for the solver; the bounds are the outline's.
        float skin = shape->GetType() == b2Shape::e_polygon ? shape->m_radius : 0.f;
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB part;
            shape->ComputeAABB(&part, body_->GetTransform(), child);
            // Moving both corners inwards undoes the skin ComputeAABB added: with a skin of 0.01,
            // a box reported as -0.51..0.51 becomes -0.5..0.5.
            part.lowerBound += b2Vec2(skin, skin);
            part.upperBound -= b2Vec2(skin, skin);
            parts.push_back(part);
        }
    }
    // Starts from a real part, as a default b2AABB has no set corners. The early return above
    // guarantees there is one.
    b2AABB box = parts.front();
    for (const b2AABB& part : parts) box.Combine(part);
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

Vec2 Collider::ClosestPoint(Vec2 worldPoint) const {
    // OverlapPoint also does the sync, so it has to run before fixtures_ is looked at.
    if (OverlapPoint(worldPoint) || fixtures_.empty()) return worldPoint;
    b2Vec2 p = ToB2(worldPoint);
    b2DistanceProxy point;
    point.Set(&p, 1, 0);
    Vec2 best = worldPoint;
    // Negative means nothing measured yet, so the first child is taken whatever its distance.
    float bestDistance = -1;
    for (const b2Fixture* f : fixtures_) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2DistanceInput input;
            input.proxyA.Set(f->GetShape(), child);
            input.proxyB = point;
            input.transformA = body_->GetTransform();
            input.transformB.SetIdentity();
            // A polygon's radius is its solver skin; a circle's is its shape.
            input.useRadii = f->GetShape()->GetType() != b2Shape::e_polygon;
            b2SimplexCache cache;
            // b2Distance reads the cache as a starting guess; a zero count makes it start afresh.
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &input);
            if (bestDistance < 0 || out.distance < bestDistance) {
                bestDistance = out.distance;
                best = FromB2(out.pointA);
            }
        }
    }
    return best;
}

bool Collider::IsTouching(const Collider& other) const {
    return physics_ && physics_->impl().events.Touching(*this, other);
}

bool Collider::IsTouchingLayers(unsigned layerMask) const {
    return physics_ && physics_->impl().events.TouchingLayers(*this, layerMask);
}

void Collider::Reflect(Reflector& r) {
    r.Field("isTrigger", isTrigger_);
    r.Field("offset", offset_);
    r.Field("density", density_);
    r.Field("friction", friction_);
    r.Field("bounciness", bounciness_);
    // Reading writes the fields directly, past the setters, so the rebuild is requested once here.
    if (r.Reading()) ShapeChanged();
}

}  // namespace vh
