/*
 * A front end that owns its renderer by value: presenting and resizing go straight to that
 * renderer, and the world passed to Present is not used.
 */
#pragma once
#include "engine/render/null_renderer.hpp"
#include "engine/window/front_end.hpp"

namespace vh {

class NullFrontEnd : public FrontEnd {
  public:
    NullFrontEnd();
    bool PumpEvents(Input& input) override;
    void Present(World&) override { renderer_.Present(); }
    bool SaveScreenshot(const std::string& file) override;
    void Resize(int width, int height) override { renderer_.SetSize(width, height); }
    Renderer& renderer() override { return renderer_; }

  private:
    NullRenderer renderer_;
};

}  // namespace vh
