#pragma once
// The renderer of runs without pixels: draws nothing, but sprite lookups answer with
// the real sizes and opacity (read from the PNG headers: opaque when the colour type has no alpha)
// so layout and effects behave as with a window, and each presented frame's drawing is kept until
// the next, so tests can look at what would be drawn where.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.hpp"

namespace vh {

class NullRenderer : public Renderer {
  public:
    SpriteTexture FindSprite(const std::string& name) override;
    SpriteTexture KeyedTexture(const std::string&, int, int,
                               std::function<PixelImage()>) override {
        return {};
    }
    void Submit(const DrawCommand& command) override {
        if (recording_) Renderer::Submit(command);
    }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void Record(bool record) { recording_ = record; }
    // The last presented frame while recording.
    const FrameDrawing& LastFrame() const { return last_; }
    // The sprite a texture id was found for ("" for none).
    const std::string& NameOf(int id) const;

  protected:
    bool Drawing() const override { return recording_; }
    SpriteTexture Describe(int id) const override;
    void Draw(const FrameDrawing& frame) override { last_ = frame; }

  private:
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::vector<std::string> names_;  // by id
    int width_ = 1280, height_ = 720;
    bool recording_ = false;
    FrameDrawing last_;
};

}  // namespace vh
