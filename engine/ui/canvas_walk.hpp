#pragma once
// The order interfaces are drawn in, shared by painting and pointer hit tests: root
// canvases by sorting order (then creation), each one's graphics depth-first, parents
// before children, so later ones lie on top.
#include <optional>
#include <vector>

#include "engine/ui/ui_rect.hpp"

namespace vh {

class Canvas;
class GameObject;
class Graphic;
class Transform;
class World;

std::vector<Canvas*> RootCanvasesInDrawOrder(World& world);
std::vector<Graphic*> GraphicsInDrawOrder(Canvas& canvas);
// Screen area a graphic is visible in: inside every scroll list above it.
std::optional<UiRect> ClipRectOf(const GameObject& object);
// Screen bounds of a local rectangle (pixels around the pivot) after the transforms.
UiRect DrawnBounds(const Transform& transform, const UiRect& local);

}  // namespace vh
