/*
 * Records live-region messages through a text and two counters, and turns roles into fixed
 * lowercase words.
 */
#include "engine/Accessible.h"

namespace engine {

void Accessible::Say(std::string message)
{
    // Bypasses Set, which ignores equal values: saying "Saved" twice still raises both counters by
    // two.
    name = std::move(message);
    ++said;
    ++changes;
}

std::string_view AccessibleRoleName(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::None:
        return "none";
    case AccessibleRole::Hidden:
        return "hidden";
    case AccessibleRole::Region:
        return "region";
    case AccessibleRole::Dialog:
        return "dialog";
    case AccessibleRole::Grid:
        return "grid";
    case AccessibleRole::GridCell:
        return "gridcell";
    case AccessibleRole::Button:
        return "button";
    case AccessibleRole::Switch:
        return "switch";
    case AccessibleRole::Status:
        return "status";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "none";
}

}  // namespace engine
