/*
 * Stores click callbacks and runs them from Click, which pointer clicks also go through.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"

namespace engine {

void Button::AddListener(Listener listener)
{
    // An empty std::function is dropped, as calling it in Click would throw.
    if (listener) {
        listeners.push_back(std::move(listener));
    }
}

void Button::SetInteractable(bool value)
{
    interactable = value;
}

bool Button::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(Owner());
}

void Button::Click()
{
    // Tested once per click: a listener that disables the button does not stop the ones after it.
    if (!IsInteractable()) {
        return;
    }
    // A copy: a listener may add listeners (or reach this button again).
    const std::vector<Listener> current = listeners;
    for (const Listener& listener : current) {
        listener();
    }
}

void Button::OnPointerClick(const PointerEventData& data)
{
    (void)data;
    Click();
}

}  // namespace engine
