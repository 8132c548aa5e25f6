/*
 * Pairs each built-in component class with the string that stands for it in scene files, by one
 * Add call per type on the registry passed in. The function keeps no state of its own. A new
 * component takes two edits, its header above and its Add call below, because the template
 * argument names the class. AudioSystem has no entry, being a WorldSystem and not a component.
 */
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/serial/component_registry.hpp"
#include "engine/services/platform_callbacks.hpp"
#include "engine/services/profile_screen.hpp"
#include "engine/services/rewarded_video_overlay.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/loading_bar.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"

namespace vh {

// Engine component types that scene files may name, in one list. Modules add theirs here.
void RegisterEngineComponents(ComponentRegistry& r) {
    // Rendering
    r.Add<Camera>("Camera");
    // The string is separate from the class name: the class can be renamed freely, but a changed
    // string no longer matches scene files that use the old one.
    r.Add<SpriteRenderer>("SpriteRenderer");
    // Animation
    r.Add<Animator>("Animator");
    r.Add<ParticleEmitter>("ParticleEmitter");
    // Audio
    r.Add<AudioSource>("AudioSource");
    // Interface
    r.Add<Text>("Text");
    r.Add<Canvas>("Canvas");
    r.Add<RectTransform>("RectTransform");
    r.Add<Image>("Image");
    r.Add<Button>("Button");
    r.Add<InputField>("InputField");
    r.Add<ScrollRect>("ScrollRect");
    r.Add<GridLayoutGroup>("GridLayoutGroup");
    r.Add<LoadingBar>("LoadingBar");
    // Listed as a component in spite of its name, unlike AudioSystem.
    r.Add<EventSystem>("EventSystem");
    // Physics
    r.Add<Rigidbody2D>("Rigidbody2D");
    // Each collider shape is a type of its own, so a scene names the shape directly.
    r.Add<BoxCollider2D>("BoxCollider2D");
    r.Add<CircleCollider2D>("CircleCollider2D");
    r.Add<PolygonCollider2D>("PolygonCollider2D");
    r.Add<EdgeCollider2D>("EdgeCollider2D");
    r.Add<HingeJoint2D>("HingeJoint2D");
    // Desktop stand-ins of the phone's services
    r.Add<PlatformCallbacks>("PlatformCallbacks");
    r.Add<RewardedVideoOverlay>("RewardedVideoOverlay");
    r.Add<ProfileScreen>("ProfileScreen");
}

}  // namespace vh
