#include "engine/platform/web_page.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include "engine/platform/data_folder.hpp"
#endif

namespace vh {

#ifdef __EMSCRIPTEN__
extern "C" {
// Called by the page for the browser's back gesture or button.
EMSCRIPTEN_KEEPALIVE void vornhold_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
}
}

void WebPage::EndOfFrame() {
    // Tests on the page wait for a frame by its number; the time splits the frame's work
    // into the game's own and the drawing that follows.
    static int frames = 0;
    EM_ASM(
        {
            Module.vornholdFrame = $0;
            Module.vornholdUpdated = $1;
        },
        ++frames, emscripten_get_now());
    if (!DataFolder::TakeWritten() || !DataFolder::IsSet()) return;
    EM_ASM(if (Module.vornholdPersist) Module.vornholdPersist(););
}

void WebPage::Share(const std::string& pictureFile, const std::string& text) {
    EM_ASM(
        {
            if (Module.vornholdShare) Module.vornholdShare(UTF8ToString($0), UTF8ToString($1));
        },
        pictureFile.c_str(), text.c_str());
}
#else
void WebPage::EndOfFrame() {}
void WebPage::Share(const std::string&, const std::string&) {}
#endif

}  // namespace vh
