#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class RectTransform;

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Lays the active children of its object out in a grid of equal cells, row by row from the top
// left corner of its rect. Flexible fits as many columns as the width holds (at least one);
// the fixed constraints set the number of columns or rows. The layout is applied when enabled,
// when a setting changes, and by the event system at the start of every frame.
class GridLayoutGroup : public Component {
public:
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& size);
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& spacing);
    GridConstraint constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint);
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    // The active children, the ones the grid lays out.
    int childCount() const;
    int columnCount() const;
    // The centre of a cell in the grid's local space (the space of its rect).
    Vector2 CellCentre(int index) const;
    // Sizes every active child to a cell and centres it there.
    void ApplyLayout();

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    friend class CanvasCache;

    std::vector<RectTransform*> LaidOutChildren() const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
    bool inEventSystem_ = false;  // between its enable and disable hooks
};

}  // namespace engine
