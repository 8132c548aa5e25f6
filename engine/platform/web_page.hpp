#pragma once
// The page around the game when it runs in a browser; off the browser every call here
// does nothing. The page (app/web/page.js) keeps the data folder in the browser's
// IndexedDB, turns the back gesture into the back key (vornhold_back) and offers the
// browser's share sheet. The canvas is sized by the page's style sheet, and SDL's window
// follows it (and the screen's pixel density) through every resize and rotation.
#include <string>

namespace vh {

class WebPage {
  public:
    // End of a frame's update, before it is drawn: the page learns the frame's number
    // (Module.vornholdFrame) and when the update ended, and when the storage layer wrote
    // to the data folder since the last frame (DataFolder::TakeWritten), the folder is
    // written to IndexedDB (one transaction; a reload gets the last one that completed).
    static void EndOfFrame();
    // Hands a picture (a PNG file, or "" for none) and a text to the browser's share
    // sheet, or where it has none downloads the picture and copies the text.
    static void Share(const std::string& pictureFile, const std::string& text);
};

}  // namespace vh
