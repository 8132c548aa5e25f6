/*
 * Opens the replay overlay and turns the viewer's own input into one choice per call, finding each
 * button by its name under the overlay's bar.
 */
#include "game/replay/replay_controls.hpp"

#include "engine/scene/input.hpp"
#include "engine/services/overlay.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vh {

void ReplayControls::Open() {
    overlay_ = OpenOverlay("ReplayControls");
}

bool ReplayControls::Released(const Input& viewer, const char* button) {
    // A missing overlay, button or rectangle counts as not released, so Escape still exits when
    // the template is absent.
    GameObject* overlay = overlay_.get();
    GameObject* target = overlay ? overlay->Find(std::string("Bar/") + button) : nullptr;
    auto* rect = target ? target->GetComponent<RectTransform>() : nullptr;
    return rect && viewer.pointerReleasedThisFrame() &&
           rect->ScreenRect().Contains(viewer.pointerPosition());
}

ReplayControls::Choice ReplayControls::Read(const Input& viewer) {
    if (viewer.KeyWentDown("Escape") || Released(viewer, "Exit")) return Choice::Exit;
    if (Released(viewer, "Skip")) return Choice::Skip;
    return Choice::None;
}

}  // namespace vh
