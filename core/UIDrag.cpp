#include "core/UIDrag.h"

void UIDrag::Awake() {
    m_rect = &transform();
    m_offset = {0.0f, 0.0f, 0.0f};
}

// The canvas is the widget's plane: the pointer's canvas point is the hit point.
void UIDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Debug::Log("IBeginDragHandler.OnBeginDrag");
    const engine::Vec3 at = m_rect->position();
    m_offset = {at.x - eventData.position.x, at.y - eventData.position.y, 0.0f};
    SetDraggedPosition(eventData);
    if (dragBeginCallback) dragBeginCallback();
}

void UIDrag::OnDrag(engine::PointerEventData& eventData) {
    SetDraggedPosition(eventData);
    if (dragMovedCallback) dragMovedCallback();
}

void UIDrag::OnEndDrag(engine::PointerEventData& eventData) {
    engine::Debug::Log("IEndDragHandler.OnEndDrag");
    SetDraggedPosition(eventData);
    if (dragEndedCallback) dragEndedCallback();
}

void UIDrag::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    engine::Debug::Log("IPointerClickHandler.OnPointerClick");
    if (dragClickCallback) dragClickCallback();
}

void UIDrag::SetDraggedPosition(const engine::PointerEventData& eventData) {
    const engine::Vec3 at = m_rect->position();
    m_rect->setPosition({eventData.position.x + m_offset.x, eventData.position.y + m_offset.y, at.z});
}
