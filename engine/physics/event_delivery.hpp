#pragma once
// Calls the trigger and contact handlers of one queued event: first on side a (the
// behaviours on a's object, then on its body's object if that is another one), then on
// side b. An event whose collider or object is gone or marked for destruction is
// dropped, also halfway, when a handler destroys something.
#include "engine/physics/contact_events.hpp"

namespace vh {

void DeliverContactEvent(const ContactEvents::Event& event);

}  // namespace vh
