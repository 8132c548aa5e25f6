#pragma once
// The draws of one frame, in the order they must reach the screen: world draws by
// sorting order, then depth (farther first), then sequence; screen draws above them by
// sorting order. Ties keep the order of submission.
#include <vector>

#include "engine/render/draw_command.hpp"

namespace vh {

class DrawList {
  public:
    void Add(const DrawCommand& command);
    // World draws first, then screen draws, each group sorted.
    const std::vector<DrawCommand>& Sorted();
    void Clear();
    size_t size() const { return world_.size() + screen_.size(); }

  private:
    std::vector<DrawCommand> world_;
    std::vector<DrawCommand> screen_;
    std::vector<DrawCommand> sorted_;
};

}  // namespace vh
