#pragma once
// Places the active children of its object in a grid of equal cells, row by row from
// the top-left, in canvas units. The columns come from the constraint: a fixed column
// count, a fixed row count, or as many as fit the width (flexible).
#include <optional>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_rect.hpp"

namespace vh {

class RectTransform;

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
// Where the block of cells sits when it is smaller than the padded rectangle.
enum class GridAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class GridLayoutGroup : public Behaviour {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    std::vector<float> padding = {0, 0, 0, 0};  // left, top, right, bottom
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridAlignment childAlignment = GridAlignment::UpperLeft;

    // Cell of a child inside the group's rectangle (screen pixels); nothing when the
    // child is inactive or not one of this object's children.
    std::optional<UiRect> CellRectOf(const RectTransform& child, const UiRect& groupRect) const;
    // Columns and rows for a number of cells inside a width of canvas units.
    int Columns(int cells, float width) const;
    // Width and height (canvas units) the cells and padding need: for sizing scroll content.
    Vec2 PreferredSize(float width) const;

    void Reflect(Reflector& r) override;

  private:
    std::vector<const RectTransform*> LaidOutChildren() const;
    float Pad(size_t i) const { return i < padding.size() ? padding[i] : 0; }
};

}  // namespace vh
