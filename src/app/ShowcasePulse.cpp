#include "app/ShowcasePulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/RectTransform.h"

namespace app {

void ShowcasePulse::Play()
{
    elapsed = 0.0F;
    playing = true;
}

void ShowcasePulse::Update(float deltaSeconds)
{
    if (!playing) return;
    elapsed += deltaSeconds;
    const float progress = duration > 0.0F ? std::min(elapsed / duration, 1.0F) : 1.0F;
    Apply(progress);
    if (progress >= 1.0F) playing = false;
}

void ShowcasePulse::Apply(float progress)
{
    // Up and down once: sin over half a turn, eased so it starts and ends softly.
    const auto pi = std::numbers::pi_v<float>;
    const float eased = 0.5F - 0.5F * std::cos(progress * pi);
    const float swell = std::sin(eased * pi);
    const float scale = 1.0F + 0.25F * swell;
    Transform().SetLocalScale({scale, scale});
    Transform().SetLocalRotation(12.0F * std::sin(eased * 2.0F * pi));
}

}  // namespace app
