/*
 * Works out a canvas's scale and screen area, finds the outermost canvas of an object, and drives
 * pointer events: every canvas's Update calls ProcessFrame, which does its work once a frame.
 */
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/event_system.hpp"

namespace vh {

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1;
    const Input& in = world().input;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || in.screenWidth <= 0 ||
        in.screenHeight <= 0)
        return 1;
    // For a 3840x1080 screen and a 1920x1080 reference, w is 1 and h is 0; a match of 0.5 blends
    // them to 0.5, a scale of about 1.41.
    float w = std::log2(float(in.screenWidth) / referenceResolution.x);
    float h = std::log2(float(in.screenHeight) / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp(matchWidthOrHeight, 0, 1)));
}

UiRect Canvas::ScreenRect() const {
    const Input& in = world().input;
    return {0, 0, float(in.screenWidth), float(in.screenHeight)};
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // Climbs to the top without stopping, so the last canvas found is the outermost.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Update() {
    if (!events_) events_.Reset(&EventSystem::For(world()));
    events_->ProcessFrame();
}

void Canvas::Reflect(Reflector& r) {
    r.Field("sortingOrder", sortingOrder);
    r.Field("scaleMode", scaleMode);
    r.Field("referenceResolution", referenceResolution);
    r.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace vh
