/*
 * Connects an item's button to its handler: the first OnEnable adds one listener, which calls
 * OnButtonClicked, which passes index and data on. The handler is read at tap time, so it can be
 * replaced without wiring again.
 */
#include "board/ClickableListItem.h"

#include "core/Log.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"

namespace board {

using namespace core;
using namespace services;

engine::Button* ClickableListItem::UIButton()
{
    if (!buttonLookedUp) {
        // Set before the lookup, so a missing button is remembered too and not searched for again.
        buttonLookedUp = true;
        uiButton = GetComponent<engine::Button>();
    }
    return uiButton.Get();
}

void ClickableListItem::OnEnable()
{
    UIElement::OnEnable();
    if (wired) {
        return;
    }
    // Set before the button is checked, so the error is logged once and not at every activation.
    wired = true;
    engine::Button* button = UIButton();
    if (button == nullptr) {
        Log::Error("[ClickableListItem] The object " + Owner().Name() +
                   " has no Button component; the item will not react to taps.");
        return;
    }
    engine::Ref<ClickableListItem> self(this);
    button->AddListener([self] {
        if (ClickableListItem* item = self.Get()) {
            item->OnButtonClicked();
        }
    });
}

void ClickableListItem::OnButtonClicked()
{
    if (!onListItemClicked) {
        Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + Owner().Name());
        return;
    }
    // Copies: the handler may set this item up again (a board rebuilt from a tap).
    const ListItemClicked handler = onListItemClicked;
    const std::any payload = data;
    handler(index, payload);
}

}  // namespace board
