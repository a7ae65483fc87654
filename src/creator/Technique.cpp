/*
 * Holds the fixed facts about each solving technique in one constant table and answers lookups
 * from it. The four getters turn the enum value into a row index, while TechniqueFromId goes the
 * other way by searching the ids. The table never changes at run time, so threads can call these
 * functions together.
 */
#include "creator/Technique.h"

#include <array>

namespace creator {

namespace {

// A row does not name its enum value, so its position is its only tie to a technique: row 10 is
// read for XWing because XWing is 10. Reordering the enum means reordering the rows.
struct TechniqueInfo {
    std::string_view name;
    std::string_view id;
    int tier;
    int weight;
};

// Weights grow with the tier so that one harder step outweighs the singles of a whole puzzle
// of the tier below; within a tier, the techniques a person meets later weigh more.
constexpr std::array<TechniqueInfo, TechniqueCount> Infos = {{
    {"Naked single", "naked-single", 1, 1},
    {"Hidden single", "hidden-single", 1, 2},
    {"Pointing", "pointing", 2, 30},
    {"Box-line", "box-line", 2, 35},
    {"Naked pair", "naked-pair", 2, 40},
    {"Hidden pair", "hidden-pair", 2, 50},
    {"Naked triple", "naked-triple", 3, 90},
    {"Hidden triple", "hidden-triple", 3, 110},
    {"Naked quad", "naked-quad", 3, 130},
    {"Hidden quad", "hidden-quad", 3, 150},
    {"X-Wing", "x-wing", 4, 200},
    {"Swordfish", "swordfish", 4, 240},
    {"Jellyfish", "jellyfish", 4, 280},
    {"XY-Wing", "xy-wing", 4, 220},
    {"XYZ-Wing", "xyz-wing", 4, 250},
    {"W-Wing", "w-wing", 4, 230},
    {"Skyscraper", "skyscraper", 4, 210},
    {"2-String Kite", "2-string-kite", 4, 210},
    {"Turbot Fish", "turbot-fish", 4, 220},
    {"X-chain", "x-chain", 4, 270},
    {"Simple colouring", "simple-colouring", 4, 260},
    {"XY-chain", "xy-chain", 4, 300},
}};

const TechniqueInfo& Info(Technique technique)
{
    return Infos[static_cast<std::size_t>(technique)];
}

}  // namespace

std::string_view TechniqueName(Technique technique)
{
    return Info(technique).name;
}

std::string_view TechniqueId(Technique technique)
{
    return Info(technique).id;
}

// Needs an exact, case-sensitive match with the id, not the display name: "x-wing" gives XWing,
// "X-Wing" gives nullopt.
std::optional<Technique> TechniqueFromId(std::string_view id)
{
    for (int i = 0; i < TechniqueCount; ++i) {
        if (Infos[i].id == id) {
            return static_cast<Technique>(i);
        }
    }
    return std::nullopt;
}

int TechniqueTier(Technique technique)
{
    return Info(technique).tier;
}

int TechniqueWeight(Technique technique)
{
    return Info(technique).weight;
}

}  // namespace creator
