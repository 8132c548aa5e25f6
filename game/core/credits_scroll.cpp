/*
 * Moves the credits list one step per frame while it is not paused. Awake and the touch handlers
 * go through PauseScroll, which sets the flag and starts a wait; the end of the latest wait clears
 * the flag again.
 */
#include "game/core/credits_scroll.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/ui_parts.hpp"

namespace vh {

void CreditsScroll::Awake() {
    if (GameObject* list = FindPart(gameObject(), "CreditsScroll/Credits"))
        Content = list->GetComponent<RectTransform>();
    PauseScroll();
}

void CreditsScroll::Update() {
    if (ScrollPaused || !Content) return;
    Content->Layout();  // takes in the last frame's move
    // With a height of 400 and a pivot y of 0.5 the edge is anchoredPosition.y + 200, so the list
    // stops once anchoredPosition.y reaches 200.
    const float upperEdge =
        Content->anchoredPosition.y + Content->sizeDelta.y * (1 - Content->pivot.y);
    if (upperEdge >= Content->Size().y) return;
    // The interface's y grows downwards: up is less.
    Vec3 at = Content->transform().Position();
    Content->transform().SetPosition({at.x, at.y - Speed, at.z});
}

void CreditsScroll::PauseScroll() {
    ScrollPaused = true;
    // The old wait has to be stopped first, or it would end early and restart the scrolling too
    // soon after this touch.
    if (UnpauseScrollCo) StopCoroutine(UnpauseScrollCo);
    UnpauseScrollCo = StartCoroutine(UnpauseScroll());
}

Co CreditsScroll::UnpauseScroll() {
    co_await WaitSeconds(PauseCooldown);
    ScrollPaused = false;
}

void CreditsScroll::Reflect(Reflector& r) {
    r.Field("Content", Content);
    r.Field("ScrollPaused", ScrollPaused);
    r.Field("Speed", Speed);
    r.Field("PauseCooldown", PauseCooldown);
}

}  // namespace vh
