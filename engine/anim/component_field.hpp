#pragma once
// One reflected field of a component, read or written by name. Animators drive fields of
// component types they cannot include (an interface rectangle's anchoredPosition, an
// image's color) through the same field list the scene files use.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

// False when the component has no field of that name and type.
bool ReadField(Component& component, const char* name, Color& value);
bool WriteField(Component& component, const char* name, Color value);
bool ReadField(Component& component, const char* name, Vec2& value);
bool WriteField(Component& component, const char* name, Vec2 value);

}  // namespace vh
