#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace engine {

// A tappable control: calls its click listeners, in the order added, when clicked while
// interactable (its own flag and every CanvasGroup above). Needs a raycast-target graphic on
// its object or below it to be hit. Listeners are never removed by the button itself.
class Button : public Component, public IPointerClickHandler {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener);
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Own flag, component enabled, object active, and every group above interactable.
    bool IsInteractable() const;

    // What a tap does: the listeners run when IsInteractable(). A listener added by a
    // listener first runs on the next click.
    void Click();

    void OnPointerClick(const PointerEventData& data) override;

private:
    std::vector<Listener> listeners;
    bool interactable = true;
};

}  // namespace engine
