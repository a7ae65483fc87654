#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace board {

// Number-first input: the number the player has locked, if any. While one is locked a tap
// on a cell applies it there (see puzzle::LockedNumberMoveFor) instead of selecting for a
// later number. Locking the locked number again unlocks it; locking another moves the lock.
class NumberLock : public engine::Component {
public:
    static constexpr int None = -1;

    // Raised after every change of the locked number.
    std::vector<std::function<void()>> OnChanged;

    int LockedNumber() const { return lockedNumber; }
    bool IsLocked() const { return lockedNumber != None; }
    // Locks the number, or unlocks when it is the locked one.
    void Toggle(int number);
    void Unlock();

private:
    void Set(int number);

    int lockedNumber = None;
};

}  // namespace board
