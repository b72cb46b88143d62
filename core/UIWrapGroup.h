#pragma once
// A scrolling grid filled with one cell per record. Each cell instantiates its own template
// ("Prefabs/UI/WrapGroup/<CellClass>") under the grid; reset() rebuilds the grid from a sorted list and
// sizes it so that the scroll view reaches the last row.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/ScrollRect.h"

class WrapGroupCell {
public:
    engine::Handle<engine::GameObject> gameObject;
    engine::Transform* transform = nullptr;  // valid while gameObject is
    std::string path;
    bool isInit = false;

    virtual ~WrapGroupCell() = default;

    virtual int CompareTo(const WrapGroupCell& obj) const { return RealCompareTo(obj); }
    virtual void OnCreateComplete() { isInit = true; }
    virtual void Init(engine::Transform* parent);
    virtual void Clear();
    virtual void onRefresh() {}
    // -1 or 1, never 0.
    virtual int RealCompareTo(const WrapGroupCell& obj) const {
        (void)obj;
        return 1;
    }
};

class UIWrapGroup {
public:
    std::string cellPath;
    engine::Transform* transform = nullptr;
    engine::Handle<engine::GameObject> grid;
    engine::Handle<engine::GridLayoutGroup> gridGroup;
    engine::Handle<engine::ScrollRect> scrollRect;

    UIWrapGroup(engine::Transform* parent, const std::string& gridPath, std::string cellPath_);

    void reset(const std::vector<WrapGroupCell*>& cellList);
    template <class Ptr>
    void reset(const std::vector<Ptr>& cells) {
        std::vector<WrapGroupCell*> raw;
        raw.reserve(cells.size());
        for (const auto& c : cells) raw.push_back(&*c);
        reset(raw);
    }
    engine::Vec3 GetLocalPosition(int alignmentIndex, int constraintCount) const;

    // Sorts a window's cells by RealCompareTo (before when it answers -1).
    template <class Ptr>
    static void sortCells(std::vector<Ptr>& cells) {
        std::stable_sort(cells.begin(), cells.end(), [](const Ptr& a, const Ptr& b) { return a->RealCompareTo(*b) < 0; });
    }
};
