#include "engine/render/camera.hpp"
#include "engine/serial/component_registry.hpp"

namespace vh {

// Engine component types that scene files may name. Modules add their types here.
void RegisterEngineComponents(ComponentRegistry& r) {
    r.Add<Camera>("Camera");
}

}  // namespace vh
