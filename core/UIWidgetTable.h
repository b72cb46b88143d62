#pragma once
// A window's or cell's widgets, declared once as a table of rows {path, member, handler}:
//
//     const UIWidgetTable<UIBloodView> UIBloodView::widgets{"UIBlood", {
//         {"ContentRoot/MaskBtn", &UIBloodView::MaskBtn, &UIBloodView::onMaskBtnClick},
//         {"ContentRoot/TotalPoint", &UIBloodView::TotalPoint},
//         {kRow1 + "StartBtn", &UIBloodView::StartBtn1, &UIBloodView::onStartBtnClick, 1},
//     }};
//
// A list's row names its grid, the owner's UIWrapGroup member and the cells' template path:
//         {"ContentRoot/TaskList/TaskListView/TaskListContent", &UITaskView::TaskGroup, TaskCell::widgets.name()},
// A button whose label the owner writes is marked withLabel(): its child "Text" is required too.
//
// bind() finds each row's widget below the owner's root, keeps its handle in the member and connects a
// button's press to the handler through a weak reference to the owner, so a press that arrives after the
// owner is gone does nothing. A missing widget is logged with the owner's name and the owner goes on
// without it. A button whose template binds its press by name is not bound a second time (logged).
// Rows marked atFirstFrame() are looked up by bindFirstFrame() instead, for owners that find a widget
// in their first-frame hook.
//
// The owner is a window's view (a component; the table is named by the window) or a list cell (a
// WrapGroupCell; the table is named by the cell's template path, which the cell takes from it). A cell
// counts as gone once its scene object is: a window clears its cells, which destroys their objects,
// before it drops them.
//
// Every table registers itself; declaredWidgetTables() lists them for the template test.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/UIWrapGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Text.h"

// The widget of type T on the object at path below root (T = GameObject: the object itself); an empty
// handle, logged with the owner's name, when the template lacks it.
template <class T>
engine::Handle<T> findWidget(engine::Transform* root, const std::string& owner, const std::string& path);

namespace widgettable {

template <class T>
T* widgetOn(engine::GameObject* object) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return object;
    else
        return object->getComponent<T>();
}

void logMissing(const std::string& owner, const std::string& path);
void logBoundTwice(const std::string& owner, const std::string& path);

template <class Owner>
constexpr bool isView = std::is_base_of_v<engine::Component, Owner>;

template <class Owner>
engine::Transform* rootOf(Owner& owner) {
    if constexpr (isView<Owner>)
        return &owner.transform();
    else
        return owner.transform;
}

// The owner while it lives, for a press that may come later.
template <class Owner>
std::function<Owner*()> weakOwner(Owner& owner) {
    if constexpr (isView<Owner>) {
        return [self = engine::Handle<Owner>(&owner)] { return self.get(); };
    } else {
        static_assert(std::is_base_of_v<WrapGroupCell, Owner>, "a table's owner is a view or a cell");
        return [object = owner.gameObject, cell = &owner] { return object ? cell : nullptr; };
    }
}

}  // namespace widgettable

template <class T>
engine::Handle<T> findWidget(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = widgettable::widgetOn<T>(root ? root->gameObject().find(path) : nullptr);
    if (!found) widgettable::logMissing(owner, path);
    return engine::Handle<T>(found);
}

// What the template test reads of a row: its path, whether the template has the right widget there,
// whether its press is bound in code, and when it is looked up.
struct DeclaredWidget {
    std::string path;
    std::function<bool(engine::GameObject&)> fits;
    bool pressed = false;
    bool firstFrame = false;
    bool labelled = false;  // "<path>/Text" is a text the owner writes
};

struct DeclaredWidgetTable {
    enum class Kind { Window, Cell };
    Kind kind = Kind::Window;
    std::string name;  // the window's name, or the cell's template path
    std::vector<DeclaredWidget> widgets;
};

// Every table declared in the program, in registration order.
std::vector<const DeclaredWidgetTable*>& declaredWidgetTables();

// A row of a table. Members and handlers may be those of a base class of the owner.
template <class Owner>
class UIWidget {
public:
    template <class T, class M>
        requires std::is_base_of_v<M, Owner>
    UIWidget(std::string path, engine::Handle<T> M::*member) : path_(std::move(path)) {
        assign_ = [member](Owner& owner, engine::Transform*, engine::GameObject* found) {
            T* widget = widgettable::widgetOn<T>(found);
            owner.*member = engine::Handle<T>(widget);
            return widget != nullptr;
        };
        fits_ = [](engine::GameObject& object) { return widgettable::widgetOn<T>(&object) != nullptr; };
    }

    // A list: the group is built on the grid at path (UIWrapGroup logs a missing grid itself).
    template <class M>
        requires std::is_base_of_v<M, Owner>
    UIWidget(std::string path, std::unique_ptr<UIWrapGroup> M::*group, std::string cellPath)
        : path_(std::move(path)) {
        assign_ = [group, gridPath = path_, cellPath = std::move(cellPath)](Owner& owner, engine::Transform* root,
                                                                              engine::GameObject*) {
            owner.*group = std::make_unique<UIWrapGroup>(root, gridPath, cellPath);
            return true;
        };
        fits_ = [](engine::GameObject& object) { return object.getComponent<engine::GridLayoutGroup>() != nullptr; };
    }

    template <class T, class M>
        requires std::is_base_of_v<M, Owner>
    UIWidget(std::string path, engine::Handle<T> M::*member, std::function<void(Owner&)> press)
        : UIWidget(std::move(path), member) {
        static_assert(std::is_base_of_v<engine::Button, T>, "only a button has a press");
        press_ = std::move(press);
    }

    template <class T, class M, class H>
        requires std::is_base_of_v<M, Owner> && std::is_base_of_v<H, Owner>
    UIWidget(std::string path, engine::Handle<T> M::*member, void (H::*handler)())
        : UIWidget(std::move(path), member, std::function<void(Owner&)>([handler](Owner& o) { (o.*handler)(); })) {}

    // A handler with one argument, given here (a count, an id, a window name).
    template <class T, class M, class H, class Arg, class Given>
        requires std::is_base_of_v<M, Owner> && std::is_base_of_v<H, Owner>
    UIWidget(std::string path, engine::Handle<T> M::*member, void (H::*handler)(Arg), Given arg)
        : UIWidget(std::move(path), member,
                   std::function<void(Owner&)>([handler, a = std::decay_t<Arg>(std::move(arg))](Owner& o) {
                       (o.*handler)(a);
                   })) {}

    // This row is looked up at the owner's first frame (bindFirstFrame), not at its creation.
    UIWidget atFirstFrame() && {
        firstFrame_ = true;
        return std::move(*this);
    }

    // The owner writes this button's label (its child "Text").
    UIWidget withLabel() && {
        labelled_ = true;
        return std::move(*this);
    }

    const std::string& path() const { return path_; }
    bool firstFrame() const { return firstFrame_; }

    DeclaredWidget declared() const { return {path_, fits_, static_cast<bool>(press_), firstFrame_, labelled_}; }

    void bind(Owner& owner, const std::string& ownerName, const std::function<Owner*()>& weak) const {
        engine::Transform* root = widgettable::rootOf(owner);
        engine::GameObject* found = root ? root->gameObject().find(path_) : nullptr;
        if (!assign_(owner, root, found)) {
            widgettable::logMissing(ownerName, path_);
            return;
        }
        if (labelled_ && !widgettable::widgetOn<engine::Text>(found->find("Text")))
            widgettable::logMissing(ownerName, path_ + "/Text");
        if (!press_) return;
        auto* button = found->getComponent<engine::Button>();
        if (button->clickBinding()) {
            widgettable::logBoundTwice(ownerName, path_);
            return;
        }
        button->onClick.addListener([weak, press = press_] {
            if (Owner* o = weak()) press(*o);
        });
    }

private:
    std::string path_;
    std::function<bool(Owner&, engine::Transform*, engine::GameObject*)> assign_;
    std::function<bool(engine::GameObject&)> fits_;
    std::function<void(Owner&)> press_;
    bool firstFrame_ = false;
    bool labelled_ = false;
};

template <class Owner>
class UIWidgetTable {
public:
    // name: the window's name for a view, the template path for a cell.
    UIWidgetTable(std::string name, std::vector<UIWidget<Owner>> rows) : rows_(std::move(rows)) {
        using Kind = DeclaredWidgetTable::Kind;
        declared_.kind = widgettable::isView<Owner> ? Kind::Window : Kind::Cell;
        declared_.name = std::move(name);
        for (const UIWidget<Owner>& row : rows_) declared_.widgets.push_back(row.declared());
        const std::string& n = declared_.name;
        ownerName_ = n.substr(n.find_last_of('/') + 1);
        declaredWidgetTables().push_back(&declared_);
    }
    UIWidgetTable(const UIWidgetTable&) = delete;
    UIWidgetTable& operator=(const UIWidgetTable&) = delete;

    const std::string& name() const { return declared_.name; }

    // The rows looked up at creation, in table order.
    void bind(Owner& owner) const { bindRows(owner, false); }
    // The rows marked atFirstFrame.
    void bindFirstFrame(Owner& owner) const { bindRows(owner, true); }

private:
    void bindRows(Owner& owner, bool firstFrame) const {
        const std::function<Owner*()> weak = widgettable::weakOwner(owner);
        for (const UIWidget<Owner>& row : rows_)
            if (row.firstFrame() == firstFrame) row.bind(owner, ownerName_, weak);
    }

    std::vector<UIWidget<Owner>> rows_;
    DeclaredWidgetTable declared_;
    std::string ownerName_;
};
