#pragma once

#include "engine/Component.h"

namespace app {

// The showcase's tween: Play() swells its object to 1.25x and back with a quarter turn
// wobble over `duration` seconds (ease in-out), redrawing every frame while it runs and
// nothing once it rests.
class ShowcasePulse : public engine::Component {
public:
    void Play();
    bool IsPlaying() const { return playing; }
    void SetDuration(float seconds) { duration = seconds; }

protected:
    void Update(float deltaSeconds) override;

private:
    void Apply(float progress);

    float duration = 0.5F;
    float elapsed = 0.0F;
    bool playing = false;
};

}  // namespace app
