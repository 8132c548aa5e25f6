#pragma once
// The platform's share sheet: a picture of the screen with a text. The desktop stand-in
// (DesktopShareSheet) saves the picture and puts the text on the clipboard.
#include <string>

namespace vh {

struct ShareRequest {
    std::string text;
    std::string subject;
    std::string url;
    std::string pictureName;  // a plain file name
};

class ShareSheet {
  public:
    virtual ~ShareSheet() = default;
    // Shares a capture of the frame last shown.
    virtual void ShareScreenshot(const ShareRequest& request) = 0;
};

}  // namespace vh
