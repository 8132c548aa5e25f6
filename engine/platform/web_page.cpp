#include "engine/platform/web_page.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <filesystem>
#include <map>

#include "engine/platform/data_folder.hpp"
#endif

namespace vh {

#ifdef __EMSCRIPTEN__
namespace {
// Size and change time of every file in the data folder.
using FolderState = std::map<std::string, std::pair<std::uintmax_t, std::int64_t>>;
FolderState g_persisted;

FolderState ReadFolderState() {
    FolderState state;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(DataFolder::Root(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto size = it->file_size(ec);
        auto time = it->last_write_time(ec).time_since_epoch().count();
        state[it->path().string()] = {size, time};
    }
    return state;
}
}  // namespace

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
    if (!DataFolder::IsSet()) return;
    FolderState now = ReadFolderState();
    if (now == g_persisted) return;
    g_persisted = std::move(now);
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
