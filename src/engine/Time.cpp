/*
 * Advances the frame values once per call; a negative step counts as zero, so game time does not
 * run backwards, yet the frame is still counted.
 */
#include "engine/Time.h"

namespace engine {

void Time::BeginFrame(float dt)
{
    deltaTime = dt < 0.0f ? 0.0f : dt;
    sinceStart += deltaTime;
    ++frameCount;
}

}  // namespace engine
