/*
 * Gives interface tests their screen size, canvas and elements without a scene file. MakePanel
 * goes through MakeElement, which needs an existing parent, so a test makes the canvas or another
 * root object first. No helper runs a frame, so a test runs its own once everything is in place.
 */
#pragma once
// Builds small interfaces in code for the interface tests.
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vh::test {

inline void SetScreen(World& world, int width, int height) {
    world.input.screenWidth = width;
    world.input.screenHeight = height;
}

inline Canvas* MakeCanvas(World& world, float match = 0.5f) {
    GameObject* go = world.CreateObject("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = match;
    return canvas;
}

inline RectTransform* MakeElement(GameObject& parent, const std::string& name, Vec2 anchorMin,
                                  Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    // The world is taken from the parent, so an element and its parent cannot end up in different
    // worlds.
    GameObject* go = parent.world().CreateObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// A centred element of the given size with an Image that catches the pointer.
inline RectTransform* MakePanel(GameObject& parent, const std::string& name, Vec2 position,
                                Vec2 size) {
    // Both anchors sit on the same point, so sizeDelta is the whole size of the element.
    auto* rt = MakeElement(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    rt->gameObject().AddComponent<Image>();
    return rt;
}

}  // namespace vh::test
