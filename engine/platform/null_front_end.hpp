/*
 * Keeps a run going without a window: event pumping never reports a close, so the run must end
 * some other way.
 */
#pragma once
#include "engine/platform/front_end.hpp"
#include "engine/render/null_renderer.hpp"

namespace vh {

class NullFrontEnd : public FrontEnd {
  public:
    bool PumpEvents(Input&) override { return true; }
    void Present(World&) override {}
    bool SaveScreenshot(const std::string& file) override;
    Renderer& renderer() override { return renderer_; }

  private:
    NullRenderer renderer_;
};

}  // namespace vh
