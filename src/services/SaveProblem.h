#pragma once

// What went wrong with the save file, by what the player needs to hear. The save manager
// announces each kind once per run (SaveManager::OnSaveProblem); the log has every case.
namespace services {

enum class SaveProblem {
    // A save could not be written (full or read-only disk, a folder in the way).
    WriteFailed = 0,
    // A damaged save could not be kept aside, so nothing is written over it until it can be.
    SavingOff = 1,
    // A damaged save (or part of one) was kept aside as save.json.bad; defaults replace it.
    DamagedFileKept = 2,
    // The save is there but closed to the game (no permission): nothing is written over it
    // and it is not moved, until it can be read.
    Unreadable = 3,
};

}  // namespace services
