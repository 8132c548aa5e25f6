#pragma once
// Small markers at the screen's edge, one for every living enemy (bosses too) out of view,
// each on the line from the screen's middle to its enemy and turned towards it, so that
// the player always knows where the level's enemies are, whatever the screen's shape.
// A copy of `markerPrefab` per marker, made as needed and reused, under this object (a
// full-screen rectangle of the level's interface); its child "Arrow" is turned, the rest
// stays upright. Nothing shows while the pause or the end screen ("Pause", "Finish" beside
// the in-play interface) is up. Positions follow the camera of the same frame.
#include <optional>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/prefab_ref.hpp"

namespace vh {

class Camera;

// Where a marker for a point at `target` (screen pixels, y down) stands on a screen of
// `size` pixels: none when the point is on the screen; otherwise the point where the line
// from the middle towards it meets the screen's rectangle inset by `inset` pixels.
struct EdgeMarkerPlace {
    Vec2 position;    // screen pixels, y down
    float angle = 0;  // degrees, counter-clockwise from pointing right, as the screen shows it
};
std::optional<EdgeMarkerPlace> PlaceEdgeMarker(Vec2 target, Vec2 size, float inset);
// Moves markers that would overlap an earlier one along their edge until they are `gap`
// pixels apart (each against those before it), keeping them inside the inset rectangle.
void SpreadAlongEdges(std::vector<EdgeMarkerPlace>& places, Vec2 size, float inset, float gap);

class EnemyMarkers : public Behaviour {
  public:
    PrefabRef markerPrefab;
    float markerSize = 104;  // interface units, the marker's rectangle
    float edgeMargin = 16;   // interface units between a marker and the screen's edge

    void LateUpdate() override;
    // The markers shown this frame.
    int ShownCount() const;
    void Reflect(Reflector& r) override;

  private:
    std::vector<Ref<GameObject>> markers_;
    int shownCount_ = 0;
    GameObject* Marker(size_t index);
    bool ScreensUp() const;
};

}  // namespace vh
