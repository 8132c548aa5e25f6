#pragma once

namespace vh {

// How many popups are open: the popups live under the popup canvas "PopupUI" of the
// application-wide object; a popup being closed counts no more.
int OpenPopupCount();

}  // namespace vh
