#pragma once
// Sizes the cells of the grid layout on its object so that `rows` by `columns` cells,
// with the grid's spacing between them, exactly fill the object's rectangle, whatever
// the screen's shape. Sized once each time the object is enabled.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

// Cell size for a rectangle of `size` split into rows and columns with `spacing` between.
Vec2 GridCellSize(Vec2 size, Vec2 spacing, int rows, int columns);

class AutomaticGridSize : public Behaviour {
  public:
    int rows = 1;     // 0 (or less) counts as 1
    int columns = 1;  // 0 (or less) counts as 1

    void OnEnable() override;
    void Reflect(Reflector& r) override;

  private:
    Co RefreshGrid();
};

}  // namespace vh
