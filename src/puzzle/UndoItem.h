#pragma once

namespace puzzle {

// One recorded change. Replaying a group's items in recorded order through the same
// operations restores the state from before the group, because each item holds the value
// from before its change.
struct UndoItem {
    enum class Action {
        NumberChanged = 0,  // number: the placed number before the change (-1 for none)
        NoteToggled = 1,    // number: the note that was added or removed
    };

    Action action = Action::NumberChanged;
    int row = 0;
    int col = 0;
    int number = -1;

    bool operator==(const UndoItem& other) const = default;
};

}  // namespace puzzle
