#pragma once
// What the game asks of an advertising SDK's rewarded videos. The phone build puts the SDK
// behind it; the desktop has a stand-in overlay (DesktopRewardedVideo).
#include <functional>
#include <string>

namespace vh {

enum class RewardedResult { Failed, Skipped, Finished };

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Whether a video is ready to show for the placement.
    virtual bool IsReady(const std::string& placement) const = 0;
    // Shows a video; onResult runs once, on a later frame. Not ready: it fails.
    virtual void Show(const std::string& placement,
                      std::function<void(RewardedResult)> onResult) = 0;
};

const char* ToString(RewardedResult result);

}  // namespace vh
