#pragma once

namespace vh {

// How many popups are open, shown or waiting in the queue; a closed one counts no more.
int OpenPopupCount();

}  // namespace vh
