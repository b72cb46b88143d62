#pragma once
// Places the active, live children of its object in a grid, in sibling order, in every layout pass.
// Each child gets anchors at the grid's upper-left corner, the cell size, and its cell's position.
//
// Template fields: "cellSize" [w, h], "spacing" [x, y], "padding" {"left", "right", "top", "bottom"},
// "startCorner" (UpperLeft, UpperRight, LowerLeft, LowerRight), "startAxis" (Horizontal: fill rows
// first; Vertical: fill columns first), "childAlignment" (UpperLeft ... LowerRight: where the block of
// cells sits when it is smaller than the grid), "constraint" (Flexible, FixedColumnCount,
// FixedRowCount) and "constraintCount" (1 or more).

#include "platform/engine/Engine.h"
#include "platform/widgets/ConfigurableComponent.h"
#include "platform/widgets/Text.h"

namespace engine {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public ConfigurableComponent {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    Padding padding;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;

    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int count) { constraintCount_ = count > 0 ? count : 1; }

    // Places the children now (the layout pass does it every frame).
    void layout();

protected:
    void readFields(FieldReader& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int constraintCount_ = 2;
    HookId layoutHook_ = 0;
};

}  // namespace engine
