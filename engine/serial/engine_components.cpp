#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/serial/component_registry.hpp"
#include "engine/ui/text.hpp"

namespace vh {

// Engine component types that scene files may name, in one list. Modules add theirs here.
void RegisterEngineComponents(ComponentRegistry& r) {
    // Rendering
    r.Add<Camera>("Camera");
    r.Add<SpriteRenderer>("SpriteRenderer");
    // Animation
    r.Add<Animator>("Animator");
    // Audio
    r.Add<AudioSource>("AudioSource");
    // Interface
    r.Add<Text>("Text");
}

}  // namespace vh
