#include "services/SaveScheduler.h"

#include "services/SaveManager.h"

namespace services {

void SaveScheduler::ChangeMade()
{
    if (SaveScheduler::Exists()) {
        SaveScheduler::Instance()->MarkChanged();
    }
}

void SaveScheduler::MarkChanged()
{
    pending = true;
    secondsLeft = DelaySeconds;
}

void SaveScheduler::Update(float deltaSeconds)
{
    if (!pending) {
        return;
    }
    secondsLeft -= deltaSeconds;
    if (secondsLeft > 0.0f) {
        return;
    }
    pending = false;
    if (SaveManager* saves = SaveManager::Instance()) {
        saves->Save();
        ++writes;
    }
}

// The SaveManager writes everything on pause and on quit; nothing is left to do.
void SaveScheduler::OnApplicationPause(bool paused)
{
    if (paused) {
        pending = false;
    }
}

void SaveScheduler::OnApplicationQuit()
{
    pending = false;
}

}  // namespace services
