#pragma once

#include <cstdint>

#include "services/SingletonComponent.h"

namespace services {

// When the save file is written between the pause and quit saves: soon after the player
// changes something (a move, a setting), so that a crash, a killed process or a closed tab
// loses at most the last second of play. Changes close together make one write, a second
// after the last of them; nothing changed, nothing written. The write itself is the
// SaveManager's (same file, same atomic replace); a pause or a quit saves everything at
// once and so settles what was pending.
//
// Sits beside the SaveManager; what changes the player's state calls ChangeMade().
class SaveScheduler : public SingletonComponent<SaveScheduler> {
public:
    // Game seconds from the last change to the write.
    static constexpr float DelaySeconds = 1.0f;

    // Tells the scene's scheduler, if it has one, that something worth saving changed.
    static void ChangeMade();

    // A write is due (a change since the last save).
    bool Pending() const { return pending; }
    // Saves written by this scheduler so far.
    std::uint64_t WritesMade() const { return writes; }

protected:
    void Update(float deltaSeconds) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void MarkChanged();

    bool pending = false;
    float secondsLeft = 0.0f;
    std::uint64_t writes = 0;
};

}  // namespace services
