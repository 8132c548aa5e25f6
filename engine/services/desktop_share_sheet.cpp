/*
 * Shares a screenshot in a fixed order: choose a file name, capture into the data folder, build
 * the text, hand both to WebPage, then copy the text to the clipboard. A missing picture or
 * clipboard does not stop the remaining steps; the closing log line tells what was achieved.
 */
#include "engine/services/desktop_share_sheet.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/web_page.hpp"

namespace vh {
namespace {
// Keeps the file inside the data folder: separators are not allowed, and the ban on a leading dot
// rules out "..". The limit of 64 applies before any extension is added.
bool PlainName(const std::string& name) {
    auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    };
    return !name.empty() && name.size() <= 64 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), allowed);
}

// The text with the address, unless the text carries it already.
std::string ClipboardText(const ShareRequest& request) {
    if (request.url.empty() || request.text.find(request.url) != std::string::npos)
        return request.text;
    return request.text.empty() ? request.url : request.text + " " + request.url;
}
}  // namespace

DesktopShareSheet::DesktopShareSheet(std::filesystem::path dataFolder, Capture capture)
    : folder_(std::move(dataFolder)), capture_(std::move(capture)) {}

std::string DesktopShareSheet::PictureFile(const std::string& requested) {
    if (!PlainName(requested)) return kDefaultPicture;
    // "best" becomes "best.png" and "best.png" stays. The test is case-sensitive, so "best.PNG"
    // becomes "best.PNG.png".
    return requested.ends_with(".png") ? requested : requested + ".png";
}

void DesktopShareSheet::ShareScreenshot(const ShareRequest& request) {
    std::string picture = "no picture";
    std::string pictureFile;
    if (!folder_.empty() && capture_) {
        std::string name = PictureFile(request.pictureName);
        // An accepted name comes back unchanged or with .png added; anything else means the
        // default replaced it. An empty request takes the default without a warning.
        if (!request.pictureName.empty() && name != request.pictureName &&
            name != request.pictureName + ".png")
            Log::Warning("Share: picture name is not a plain file name; using " + name);
        std::string file = (folder_ / name).string();
        if (capture_(file)) {
            picture = "picture " + file;
            // Set only after a successful capture, so WebPage otherwise receives an empty file
            // name.
            pictureFile = file;
        }
    }
    std::string text = ClipboardText(request);
    WebPage::Share(pictureFile, text);
    // The clipboard needs SDL's video subsystem, so a run without it skips the call. SDL returns 0
    // on success.
    bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    Log::Info("Shared: " + picture + "; text " +
              (copied ? "copied to the clipboard" : "not copied (no clipboard in this run)") +
              ": " + text);
}

}  // namespace vh
