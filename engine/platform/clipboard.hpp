#pragma once
// The system clipboard for text. A run without a window (headless) has none of the
// system's: it keeps the text for its own pastes, so scripted runs copy and paste alike.
#include <optional>
#include <string>

namespace vh {

class Clipboard {
  public:
    // True when the text was put on a clipboard.
    static bool SetText(const std::string& text);
    // Nothing when the clipboard holds no text.
    static std::optional<std::string> Text();
};

}  // namespace vh
