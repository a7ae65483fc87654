#pragma once

#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace ui {

// Sits on a ToggleSlider's handle: takes the drags that start on the handle and does nothing
// with them, so they never reach the slider as drags.
class ToggleSliderHandle : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    void OnBeginDrag(const engine::PointerEventData& data) override { (void)data; }
    void OnDrag(const engine::PointerEventData& data) override { (void)data; }
    void OnEndDrag(const engine::PointerEventData& data) override { (void)data; }
};

}  // namespace ui
