#pragma once

#include <any>
#include <functional>

#include "engine/Ref.h"
#include "services/UIElement.h"

namespace engine {
class Button;
}

namespace board {

// Base of every tappable item: a tap on the button of the item's own object reports the
// item's (Index, Data) to one handler. The button is wired once, the first time the item
// becomes active, so pooled items stay wired across reuse.
class ClickableListItem : public services::UIElement {
public:
    using ListItemClicked = std::function<void(int index, const std::any& data)>;

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    const std::any& Data() const { return data; }
    void SetData(std::any value) { data = std::move(value); }
    const ListItemClicked& OnListItemClicked() const { return onListItemClicked; }
    void SetOnListItemClicked(ListItemClicked handler) { onListItemClicked = std::move(handler); }

    // The button on the item's own object, looked up once; nullptr when there is none.
    engine::Button* UIButton();
    void OnButtonClicked();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Button> uiButton;
    bool buttonLookedUp = false;
    bool wired = false;
    int index = 0;
    std::any data;
    ListItemClicked onListItemClicked;
};

}  // namespace board
