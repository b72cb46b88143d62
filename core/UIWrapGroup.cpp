/*
 * Fills a grid by instantiating one template per cell and computes the size its content needs. The
 * constructor looks up the grid and its components once; reset() then destroys the old children,
 * has each cell build itself under the grid, and takes the size from the position
 * GetLocalPosition() gives for the last slot. Without a grid, reset() does nothing.
 */
#include "core/UIWrapGroup.h"

#include <cmath>

#include "platform/engine/Resources.h"

void WrapGroupCell::Init(engine::Transform* parent) {
    if (!parent) return;
    engine::TemplatePtr prefab = engine::Resources::loadTemplate(path);
    if (!prefab) return;
    engine::GameObject* obj = parent->gameObject().engine().instantiate(*prefab, &parent->gameObject());
    gameObject = obj;
    transform = &obj->transform();
    transform->anchorMin = {0.0f, 0.0f};
    transform->anchorMax = {0.0f, 0.0f};
    transform->anchoredPosition = {0.0f, 0.0f, 0.0f};
    transform->localRotation = 0.0f;
    transform->localScale = {1.0f, 1.0f, 1.0f};
    // Runs last so that an override finds gameObject and transform already set; the early returns
    // above skip it.
    OnCreateComplete();
}

void WrapGroupCell::Clear() {
    if (gameObject) gameObject->engine().destroy(gameObject.get());
    gameObject.reset();
    transform = nullptr;
}

UIWrapGroup::UIWrapGroup(engine::Transform* parent, const std::string& gridPath, std::string cellPath_)
    : cellPath(std::move(cellPath_)) {
    engine::GameObject* g = parent ? parent->gameObject().find(gridPath) : nullptr;
    if (!g) {
        engine::Debug::LogError("UIWrapGroup: no grid at " + gridPath);
        return;
    }
    grid = g;
    transform = &g->transform();
    gridGroup = g->getComponent<engine::GridLayoutGroup>();
    scrollRect = g->getComponentInParent<engine::ScrollRect>();
}

void UIWrapGroup::reset(const std::vector<WrapGroupCell*>& cellList) {
    if (!grid) return;
    engine::Engine& eng = grid->engine();
    // Old children go first: Init() adds the new ones under this same grid, so clearing afterwards
    // would destroy them too.
    for (engine::GameObject* child : grid->liveChildren()) eng.destroy(child);
    for (WrapGroupCell* cell : cellList) cell->Init(transform);
    if (!gridGroup) return;
    const int c = gridGroup->constraintCount();
    const int n = static_cast<int>(cellList.size());
    // Rounds up, so last is the final slot of a full line even if no cell fills it: 7 cells with c
    // = 3 give 3 rows and last = 8.
    const int rows = (n + c - 1) / c;
    const int last = rows * c - 1;
    const engine::Vec3 p = GetLocalPosition(last, c);
    transform->sizeDelta = {std::fabs(p.x) + gridGroup->cellSize.x / 2.0f, std::fabs(p.y) + gridGroup->cellSize.y / 2.0f};
}

engine::Vec3 UIWrapGroup::GetLocalPosition(int i, int c) const {
    if (!gridGroup) return {};
    const float cw = gridGroup->cellSize.x, ch = gridGroup->cellSize.y;
    const float sx = gridGroup->spacing.x, sy = gridGroup->spacing.y;
    const float L = gridGroup->padding.left, T = gridGroup->padding.top;
    const int q = i / c;
    const int r = i - q * c;
    const bool horizontal = scrollRect && scrollRect->horizontal();
    if (horizontal) {
        // With horizontal scrolling c counts the slots in one column, so the quotient picks the
        // column; otherwise it picks the row.
        const int column = q, row = r;
        return {cw / 2.0f + (cw + sx) * column + L - sx / 2.0f, ch / 2.0f + (ch + sy) * row + T - sy / 2.0f, 0.0f};
    }
    const int column = r, row = q;
    return {cw + (cw + sx) * column + L - sx / 2.0f, ch + (ch + sy) * row + T - sy / 2.0f, 0.0f};
}
