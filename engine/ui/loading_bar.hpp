#pragma once
// A progress bar: shows value (0..1) as the fill of an Image (the fill image, or the
// Image on the same object), easing towards a new value so jumps of a load look smooth.
#include "engine/scene/component.hpp"

namespace vh {

class Image;

class LoadingBar : public Behaviour {
  public:
    Ref<Image> fill;
    float value = 0;
    float fillSpeed = 2;  // bar lengths per second; 0 = jump at once

    void SetValue(float progress);
    float shown() const { return shown_; }

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;

  private:
    Image* Target() const;
    float shown_ = 0;
};

}  // namespace vh
