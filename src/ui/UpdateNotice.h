#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace ui {

// Once a newer version of the game is ready for its next start (the browser's service worker
// has fetched it), says so once, on the home screen: it fades in, stays a few seconds and fades
// out, after any save notice showing then. The game never restarts by itself, so a puzzle in
// progress is never cut short; the player restarts when it suits. Takes no input.
class UpdateNotice : public engine::Component {
public:
    static constexpr const char* Message = "A new version is ready \u2014 restart to update";

    UpdateNotice(engine::CanvasGroup& group, engine::Text& text);

    bool Showing() const { return shownFor >= 0.0f; }

protected:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    bool ReadyToShow() const;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> text;
    bool told = false;
    // Seconds the notice has been up; negative while it is not.
    float shownFor = -1.0f;
};

}  // namespace ui
