/*
 * Arranges the live, active children of an object in a grid by writing their anchors, size and
 * position. layout() settles columns and rows, then the block the cells really fill, then that
 * block's offset from the alignment, and last each cell. OnEnable hooks it into the engine's
 * Layout phase and OnDisable takes it out; settings are read afresh on every run, so a change
 * shows at the next pass.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Division rounded up for positive b: 7 cells in lines of 3 need (7 + 2) / 3 = 3 lines.
int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// How far along the free space the block sits: 0 start, 0.5 middle, 1 end.
float alignX(TextAnchor a) {
    // The anchors are numbered row by row in threes: 5, MiddleRight, has column 2 and row 1, so
    // the factors are 1 across and 0.5 down.
    const int col = static_cast<int>(a) % 3;
    return col * 0.5f;
}
float alignY(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;
    return row * 0.5f;
}

}  // namespace

void GridLayoutGroup::layout() {
    if (gameObject().isPendingDestroy()) return;
    std::vector<GameObject*> cells;
    // Inactive children take no cell, so the ones after them close up.
    for (GameObject* c : gameObject().children())
        if (!c->isPendingDestroy() && c->activeSelf()) cells.push_back(c);
    const int n = static_cast<int>(cells.size());
    if (n == 0) return;

    const Rect rect = gameObject().transform().worldRect();
    const float stepX = cellSize.x + spacing.x;
    const float stepY = cellSize.y + spacing.y;
    int cols = 1;
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        // The setter and readFields both keep the count at 1 or more, so ceilDiv does not divide
        // by zero.
        cols = constraintCount_;
        rows = ceilDiv(n, cols);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        cols = ceilDiv(n, rows);
    } else if (startAxis == GridAxis::Horizontal) {
        // n cells have only n - 1 gaps; adding one gap to the room lets it be divided by the whole
        // step. Width 320, cells of 100 and gaps of 10 give 330 / 110 = 3 columns. The small extra
        // keeps float rounding from losing a column on an exact fit.
        const float room = rect.width - padding.left - padding.right + spacing.x + 0.001f;
        // A cell wider than the room still gets one column, and a step of 0 or less, which cannot
        // be divided by, puts the children in a single row.
        cols = stepX > 0.0f ? std::max(1, static_cast<int>(std::floor(room / stepX))) : n;
        rows = ceilDiv(n, cols);
    } else {
        const float room = rect.height - padding.top - padding.bottom + spacing.y + 0.001f;
        rows = stepY > 0.0f ? std::max(1, static_cast<int>(std::floor(room / stepY))) : n;
        cols = ceilDiv(n, rows);
    }

    // Number of cells placed along the start axis before the next line begins.
    const int perLine = startAxis == GridAxis::Horizontal ? cols : rows;
    int usedX = 0;
    int usedY = 0;
    if (startAxis == GridAxis::Horizontal) {
        // The block covers only cells in use, so that alignment works on what is visible: 2
        // children in a 5-column grid make it 2 wide. n is at least 1 here, which keeps the clamp
        // bounds in order.
        usedX = std::clamp(cols, 1, n);
        // With 3 fixed rows and 4 children there are 2 columns, and filling row by row takes just
        // 2 of the rows.
        usedY = std::clamp(rows, 1, ceilDiv(n, perLine));
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(cols, 1, ceilDiv(n, perLine));
    }

    const float blockW = usedX * cellSize.x + (usedX - 1) * spacing.x;
    const float blockH = usedY * cellSize.y + (usedY - 1) * spacing.y;
    // Free space times the factor: a 320 block in 400 without padding is centred at 80 * 0.5 = 40.
    // A block larger than the room gives a negative offset and sticks out.
    const float startX = padding.left + (rect.width - padding.left - padding.right - blockW) * alignX(childAlignment);
    const float startY = padding.top + (rect.height - padding.top - padding.bottom - blockH) * alignY(childAlignment);
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrored within the used block, not the full column count, so the first child sits at
        // the block's edge.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        Transform& t = cells[static_cast<std::size_t>(i)]->transform();
        t.isRect = true;
        t.anchorMin = {0.0f, 1.0f};
        t.anchorMax = {0.0f, 1.0f};
        t.sizeDelta = cellSize;
        t.anchoredPosition.x = startX + x * stepX + cellSize.x * t.pivot.x;
        // Rows count downwards while the anchored y grows upwards, hence the minus. With height
        // 100, pivot 0.5 and no offset, the first row is at -50.
        t.anchoredPosition.y = -(startY + y * stepY + cellSize.y * (1.0f - t.pivot.y));
    }
}

void GridLayoutGroup::OnEnable() {
    // 0 means no hook; the test keeps a second enable from registering the layout twice.
    if (layoutHook_ == 0)
        layoutHook_ = engine().addHook(Phase::Layout, [this] { layout(); }, Handle<Component>(this));
}

void GridLayoutGroup::OnDisable() {
    if (layoutHook_ != 0) engine().removeHook(layoutHook_);
    layoutHook_ = 0;
}

void GridLayoutGroup::readFields(FieldReader& r) {
    r.read("cellSize", cellSize);
    r.read("spacing", spacing);
    // Sides that are not named keep their value, while an unknown side is an error just like an
    // unknown field.
    if (const platform::JsonValue* p = r.take("padding")) {
        if (!p->isObject()) r.fail("padding", "must be {\"left\", \"right\", \"top\", \"bottom\"}");
        for (const auto& [key, value] : p->members()) {
            float* side = key == "left" ? &padding.left
                          : key == "right" ? &padding.right
                          : key == "top" ? &padding.top
                          : key == "bottom" ? &padding.bottom
                                            : nullptr;
            if (!side || !value.isNumber()) r.fail("padding", "has a bad member \"" + key + "\"");
            *side = static_cast<float>(value.asDouble());
        }
    }
    // readEnum works on an int, so each enum goes out and back; starting from the current value
    // keeps it when the field is absent.
    int corner = static_cast<int>(startCorner);
    r.readEnum("startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, corner);
    startCorner = static_cast<GridCorner>(corner);
    int axis = static_cast<int>(startAxis);
    r.readEnum("startAxis", {"Horizontal", "Vertical"}, axis);
    startAxis = static_cast<GridAxis>(axis);
    int align = static_cast<int>(childAlignment);
    r.readEnum("childAlignment",
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                "LowerCenter", "LowerRight"},
               align);
    childAlignment = static_cast<TextAnchor>(align);
    int c = static_cast<int>(constraint);
    r.readEnum("constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, c);
    constraint = static_cast<GridConstraint>(c);
    int count = constraintCount_;
    if (r.read("constraintCount", count)) {
        if (count < 1) r.fail("constraintCount", "must be 1 or more");
        constraintCount_ = count;
    }
}

}  // namespace engine
