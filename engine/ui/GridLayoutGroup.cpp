/*
 * Places the active children of an object in equal cells. ApplyLayout gathers the children, and
 * for each one CellCentre turns its index into a column and row, using the column count that
 * columnCount derives from the constraint. Each setter lays out again at once, even while the
 * component is disabled. Enabling and disabling also mark the event system's cache stale.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Room for rounding when fitting cells into the width.
constexpr float kFitTolerance = 0.001f;
}  // namespace

void GridLayoutGroup::SetCellSize(const Vector2& size) {
    cellSize_ = size;
    ApplyLayout();
}

void GridLayoutGroup::SetSpacing(const Vector2& spacing) {
    spacing_ = spacing;
    ApplyLayout();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    constraint_ = constraint;
    ApplyLayout();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // columnCount divides by this in the fixed-row case, so it must not reach 0.
    constraintCount_ = std::max(1, count);
    ApplyLayout();
}

std::vector<RectTransform*> GridLayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children())
        if (child->activeSelf())
            children.push_back(&RectTransform::Of(*child));
    return children;
}

int GridLayoutGroup::childCount() const {
    const auto& children = gameObject().children();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [](const auto& child) { return child->activeSelf(); }));
}

int GridLayoutGroup::columnCount() const {
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            return constraintCount_;
        case GridConstraint::FixedRowCount:
            // Rounds up: 7 children in 2 rows need (7 + 1) / 2 = 4 columns. An empty grid still
            // gets 1, as CellCentre divides by the result.
            return std::max(1, (childCount() + constraintCount_ - 1) / constraintCount_);
        case GridConstraint::Flexible:
            break;
    }
    float width = RectTransform::Of(gameObject()).rect().width;
    float step = cellSize_.x + spacing_.x;
    if (step <= 0.0f)
        return 1;
    // n columns have only n - 1 gaps, so one spacing is added to the width: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((width + spacing_.x + kFitTolerance) / step)));
}

Vector2 GridLayoutGroup::CellCentre(int index) const {
    int columns = columnCount();
    Rect area = RectTransform::Of(gameObject()).rect();
    // With 4 columns, index 5 falls in column 1, row 1; y points up, so rows are subtracted from
    // the top edge.
    auto column = static_cast<float>(index % columns);
    auto row = static_cast<float>(index / columns);
    return {area.xMin() + column * (cellSize_.x + spacing_.x) + cellSize_.x * 0.5f,
            area.yMax() - row * (cellSize_.y + spacing_.y) - cellSize_.y * 0.5f};
}

void GridLayoutGroup::OnEnableInternal() {
    inEventSystem_ = true;
    EventSystem::UiChanged();
    ApplyLayout();
}

void GridLayoutGroup::OnDisableInternal() {
    inEventSystem_ = false;
    EventSystem::UiChanged();
}

void GridLayoutGroup::ApplyLayout() {
    std::vector<RectTransform*> children = LaidOutChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Vector2 topLeft(0.0f, 1.0f);
        child.SetAnchorMin(topLeft);
        child.SetAnchorMax(topLeft);
        child.SetSizeDelta(cellSize_);
        Vector2 centre = CellCentre(static_cast<int>(i));
        // The local position places the pivot, not the centre: a top-left pivot (0, 1) in a
        // 100x100 cell shifts it by (-50, 50). The child's z is kept.
        Vector2 pivotOffset = (child.pivot() - Vector2(0.5f)) * cellSize_;
        Vector3 local = child.transform().localPosition();
        child.transform().SetLocalPosition({centre + pivotOffset, local.z});
    }
}

}  // namespace engine
