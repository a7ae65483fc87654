#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

// What an object is to assistive technology (a screen reader), as the platform's
// accessibility layer shows it; see AccessibilityTree for how the tree is read.
enum class AccessibleRole {
    // Only its children count (the default of an object without this component).
    None,
    // A decoration: neither it nor anything inside it is read.
    Hidden,
    // A page: a named landmark that takes the focus when it appears.
    Region,
    // A popup: takes the focus when it opens and gives it back when it closes.
    Dialog,
    // A two-dimensional set of cells, laid out flat, Columns() to a row; one tab stop, the
    // arrow keys move between its cells.
    Grid,
    GridCell,
    Button,
    // An on/off control (its Pressed state is whether it is on).
    Switch,
    // A polite live region: what it says is read out when the player is free to listen.
    Status,
};

// The accessible side of a scene object, set by the template that builds the object and by
// the component that owns the state it describes (a board cell names itself, the notes
// control says whether it is pressed). Objects with a Button need none: they are buttons
// named after their labels (AccessibilityTree), unless this component says otherwise.
class Accessible : public Component {
public:
    Accessible() = default;
    explicit Accessible(AccessibleRole role, std::string name = {}) : role(role), name(std::move(name)) {}

    AccessibleRole Role() const { return role; }
    void SetRole(AccessibleRole value) { Set(role, value); }
    const std::string& AccessibleName() const { return name; }
    void SetName(std::string value) { Set(name, std::move(value)); }
    // A toggle's state (a button that stays pressed); unset for a plain button.
    const std::optional<bool>& Pressed() const { return pressed; }
    void SetPressed(std::optional<bool> value) { Set(pressed, value); }
    // The current cell of a grid.
    bool Selected() const { return selected; }
    void SetSelected(bool value) { Set(selected, value); }
    int Columns() const { return columns; }
    void SetColumns(int value) { Set(columns, value); }

    // A live region's message: each call is read out, the same text again included.
    void Say(std::string message);
    int Said() const { return said; }

    // Counts every change of any Accessible's values, so a platform layer can skip reading
    // the tree when neither this nor the drawing changed.
    static std::uint64_t Changes() { return changes; }

private:
    template <typename T>
    void Set(T& field, T value)
    {
        if (field != value) {
            field = std::move(value);
            ++changes;
        }
    }

    inline static std::uint64_t changes = 0;

    AccessibleRole role = AccessibleRole::None;
    std::string name;
    std::optional<bool> pressed;
    bool selected = false;
    int columns = 0;
    int said = 0;
};

std::string_view AccessibleRoleName(AccessibleRole role);

}  // namespace engine
