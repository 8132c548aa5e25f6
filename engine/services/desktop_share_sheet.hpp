#pragma once
// The share sheet on the desktop: the picture of the screen goes into the data folder as
// a PNG (the request's plain file name, or "share.png" when it names anything else) and
// the text onto the clipboard; a log line names the file. In a browser both also go to the
// browser's share sheet (WebPage::Share).
#include <filesystem>
#include <functional>

#include "engine/services/share_sheet.hpp"

namespace vh {

class DesktopShareSheet : public ShareSheet {
  public:
    static constexpr const char* kDefaultPicture = "share.png";
    // Writes the frame last shown to a file; false when there is none.
    using Capture = std::function<bool(const std::string& file)>;

    // With no folder or no capture nothing is saved (logged).
    DesktopShareSheet(std::filesystem::path dataFolder, Capture capture);

    void ShareScreenshot(const ShareRequest& request) override;

    // The plain file name the request may use, or the default.
    static std::string PictureFile(const std::string& requested);

  private:
    std::filesystem::path folder_;
    Capture capture_;
};

}  // namespace vh
