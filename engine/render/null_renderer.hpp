#pragma once
// The renderer of runs without pixels: draws nothing, but sprite lookups answer with
// the real sizes (read from the PNG headers) so layout and effects behave as with a window.
#include <string>
#include <unordered_map>

#include "engine/render/renderer.hpp"

namespace vh {

class NullRenderer : public Renderer {
  public:
    SpriteTexture FindSprite(const std::string& name) override;
    SpriteTexture KeyedTexture(const std::string&, const std::function<SDL_Surface*()>&) override {
        return {};
    }
    void Submit(const DrawCommand&) override {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    std::unordered_map<std::string, SpriteTexture> sprites_;
    int nextId_ = 0;
    int width_ = 1280, height_ = 720;
};

}  // namespace vh
