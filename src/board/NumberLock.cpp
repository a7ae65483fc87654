/*
 * Sends toggles and unlocks through one path that ignores a repeat, stores the number, then runs a
 * copy of the listener list.
 */
#include "board/NumberLock.h"

namespace board {

void NumberLock::Toggle(int number)
{
    Set(number == lockedNumber ? None : number);
}

void NumberLock::Unlock()
{
    Set(None);
}

void NumberLock::Set(int number)
{
    if (number == lockedNumber) {
        return;
    }
    lockedNumber = number;
    const std::vector<std::function<void()>> listeners = OnChanged;
    for (const auto& listener : listeners) {
        listener();
    }
}

}  // namespace board
