#pragma once
// Makes a widget follow the pointer while dragged, keeping the offset from where the drag began.

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/widgets/PointerEvents.h"

class UIDrag : public engine::Component,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler,
               public engine::IPointerClickHandler {
public:
    engine::Transform* m_rect = nullptr;
    engine::Vec3 m_offset{};
    std::function<void()> dragBeginCallback;
    std::function<void()> dragMovedCallback;
    std::function<void()> dragEndedCallback;
    std::function<void()> dragClickCallback;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void SetDraggedPosition(const engine::PointerEventData& eventData);
};
