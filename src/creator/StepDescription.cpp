/*
 * Words a found step as one sentence for the player. DescribeStep puts the technique's name before
 * the text from Body, which picks a template by technique and fills it from the step's pattern,
 * houses and digits. The position itself is not consulted, so the wording relies on each finder
 * filling those lists in the order its template reads them.
 */
#include "creator/StepDescription.h"

#include <algorithm>
#include <vector>

namespace creator {

namespace {

// Carries the board size and digit shift through the helpers. The shift changes digits only; rows
// and columns are numbered as they lie.
struct Wording {
    int size;
    int shift;

    // Stored digits start at 0. With size 9 and shift 3, digit 7 shows as (7 + 3) % 9 + 1 = 2.
    std::string Digit(int digit) const { return std::to_string((digit + shift) % size + 1); }
    std::string Cell(int cell) const
    {
        // Cells are numbered row by row: with size 9, cell 31 is 31 / 9 + 1 = row 4 and 31 % 9 + 1
        // = column 5.
        return "row " + std::to_string(cell / size + 1) + ", column " + std::to_string(cell % size + 1);
    }
};

std::string KindName(HouseKind kind)
{
    switch (kind) {
    case HouseKind::Row:
        return "row";
    case HouseKind::Column:
        return "column";
    case HouseKind::Box:
        break;
    }
    return "box";
}

std::string HouseText(const House& house)
{
    return KindName(house.kind) + " " + std::to_string(house.index + 1);
}

// "a", "a and b", "a, b and c".
std::string JoinAnd(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item gets no separator, even when it is also the last. With three items, the
        // second gets ", " and the third " and ".
        text += i == 0 ? "" : i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string DigitList(const Wording& w, const std::vector<int>& digits)
{
    std::vector<std::string> items;
    for (const int digit : digits) {
        items.push_back(w.Digit(digit));
    }
    return JoinAnd(items);
}

// "rows 2 and 5" for the houses of one kind in [first, last).
std::string LinesText(const std::vector<House>& houses, std::size_t first, std::size_t last)
{
    std::vector<std::string> items;
    for (std::size_t i = first; i < last; ++i) {
        items.push_back(std::to_string(houses[i].index + 1));
    }
    // The kind is taken from the first house alone, so the range must not be empty and must not
    // mix kinds.
    return KindName(houses[first].kind) + "s " + JoinAnd(items);
}

std::string CountWord(std::size_t count)
{
    static const char* const words[] = {"no", "one", "two", "three", "four"};
    return count < 5 ? words[count] : std::to_string(count);
}

// The two forms mirror each other: in a naked subset the cells are limited to the digits, so the
// house's other cells lose them; in a hidden one the digits are limited to the cells, so those
// cells lose everything else.
std::string Subset(const LogicStep& step, const Wording& w, bool naked)
{
    const std::string house = HouseText(step.houses.front());
    const std::string digits = DigitList(w, step.digits);
    const std::string cells = CountWord(step.pattern.size()) + " cells";
    if (naked) {
        return "in " + house + ", " + cells + " can only take " + digits + ", so " + digits +
               " go from the other cells of " + house + ".";
    }
    return "in " + house + ", " + digits + " fit only in " + cells + ", so those cells keep only " + digits + ".";
}

std::string Fish(const LogicStep& step, const Wording& w)
{
    // The first half of houses are the lines that confine the digit, the second half the lines it
    // is removed from. An X-Wing has four houses, so n is 2 and the halves are [0, 2) and [2, 4).
    const std::size_t n = step.houses.size() / 2;
    const std::string digit = w.Digit(step.digits.front());
    return "in " + LinesText(step.houses, 0, n) + ", " + digit + " fits only in " + LinesText(step.houses, n, 2 * n) +
           ", so " + digit + " goes from the rest of those " + KindName(step.houses[n].kind) + "s.";
}

std::string Colouring(const LogicStep& step, const Wording& w)
{
    const std::string digit = w.Digit(step.digits.front());
    // An elimination inside the chain itself means that one colour contradicts itself and goes as
    // a whole. Otherwise the eliminated cells lie outside and see both colours.
    const bool wrap = std::any_of(step.eliminations.begin(), step.eliminations.end(), [&](const CellDigit& e) {
        return std::find(step.pattern.begin(), step.pattern.end(), e.cell) != step.pattern.end();
    });
    const std::string chain = "the cells where " + digit + " has only two places in a house form a chain of " +
                              std::to_string(step.pattern.size()) + " cells, " + digit + " in every other one; ";
    if (wrap) {
        return chain + "two of one set see each other, so " + digit + " goes from that whole set.";
    }
    return chain + "a cell that sees both sets cannot be " + digit + ".";
}

// a = b - c = d: strong links in the first and last houses, the weak link in the middle one.
std::string ShortXChain(const LogicStep& step, const Wording& w)
{
    const std::string digit = w.Digit(step.digits.front());
    // Why one end must hold the digit: the two middle cells see each other, so at least one of
    // them lacks it, and the strong link from that cell puts the digit in its end of the chain.
    // The ends are the pattern's first and last cells.
    return "in " + HouseText(step.houses[0]) + " and in " + HouseText(step.houses[2]) + ", " + digit +
           " fits only in two cells; one of each pair lies in " + HouseText(step.houses[1]) +
           ", and only one of those can be " + digit + ", so " + w.Cell(step.pattern.front()) + " or " +
           w.Cell(step.pattern.back()) + " is " + digit + ", and " + digit + " goes from every cell that sees both.";
}

// Lists are read by fixed position without a size check, so a step must carry at least the entries
// its case uses.
std::string Body(const LogicStep& step, const Wording& w)
{
    switch (step.technique) {
    case Technique::NakedSingle:
        return w.Cell(step.pattern.front()) + " can only take " + w.Digit(step.digits.front()) + ".";
    case Technique::HiddenSingle:
        // "This cell" is not named in the sentence, so the cell has to be shown along with it.
        return "in " + HouseText(step.houses.front()) + ", only this cell can take " + w.Digit(step.digits.front()) +
               ".";
    case Technique::Pointing:
    case Technique::BoxLine: {
        // One sentence serves both techniques because houses[0] is where the digit is confined and
        // houses[1] is the house that loses it elsewhere.
        const std::string digit = w.Digit(step.digits.front());
        return "in " + HouseText(step.houses[0]) + ", " + digit + " fits only in " + HouseText(step.houses[1]) +
               ", so " + digit + " goes from the rest of " + HouseText(step.houses[1]) + ".";
    }
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return Subset(step, w, true);
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return Subset(step, w, false);
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        return Fish(step, w);
    // The eliminated digit is the last in digits and the pivot is pattern[0]: either of its two
    // values forces z into one of the other cells.
    case Technique::XYWing: {
        const std::string z = w.Digit(step.digits.back());
        return "whatever " + w.Cell(step.pattern[0]) + " takes, either " + w.Cell(step.pattern[1]) + " or " +
               w.Cell(step.pattern[2]) + " is " + z + ", so " + z + " goes from every cell that sees both.";
    }
    // Here the pivot can be z itself, so a cell must see all three to lose it, not just the two
    // wings.
    case Technique::XYZWing: {
        const std::string z = w.Digit(step.digits.back());
        // Semicolons between the cells: each one's name has a comma of its own.
        return "one of " + w.Cell(step.pattern[0]) + "; " + w.Cell(step.pattern[1]) + " or " +
               w.Cell(step.pattern[2]) + " is " + z + ", so " + z + " goes from every cell that sees all three.";
    }
    // If both end cells were x, neither linking cell could be, and the house would have no place
    // for x; so one end is y. This needs y before x in digits, the ends at pattern[0] and
    // pattern[3], and the linking house at houses[1].
    case Technique::WWing: {
        const std::string y = w.Digit(step.digits[0]);
        const std::string x = w.Digit(step.digits[1]);
        // Ordered by stored value, so the pair reads the same whichever digit is y: 6 and 2 become
        // {2, 6}.
        const std::vector<int> pair = {std::min(step.digits[0], step.digits[1]),
                                       std::max(step.digits[0], step.digits[1])};
        return w.Cell(step.pattern[0]) + " and " + w.Cell(step.pattern[3]) + " can only take " + DigitList(w, pair) +
               ", and in " + HouseText(step.houses[1]) + ", " + x +
               " fits only in two cells, one seeing each of them; so one of them is " + y + ", and " + y +
               " goes from every cell that sees both.";
    }
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
        return ShortXChain(step, w);
    case Technique::XChain: {
        const std::string digit = w.Digit(step.digits.front());
        return "along a chain of " + std::to_string(step.pattern.size()) + " cells from " +
               w.Cell(step.pattern.front()) + " to " + w.Cell(step.pattern.back()) + ", linked in turn by " + digit +
               "'s only two places in a house and by cells that see each other, one end is " + digit + ", so " + digit +
               " goes from every cell that sees both ends.";
    }
    case Technique::SimpleColouring:
        return Colouring(step, w);
    case Technique::XYChain: {
        // The eliminated digit is read from the front of digits here, while the wings read it from
        // the back.
        const std::string z = w.Digit(step.digits.front());
        return "along a chain of " + std::to_string(step.pattern.size()) + " two-candidate cells from " +
               w.Cell(step.pattern.front()) + " to " + w.Cell(step.pattern.back()) + ", one end is " + z + ", so " + z +
               " goes from every cell that sees both ends.";
    }
    }
    // Reached only by a value that matches no case; DescribeStep then gives just the name and a
    // colon.
    return "";
}

}  // namespace

std::string DescribeStep(const LogicStep& step, int size, int shiftAmount)
{
    return std::string(TechniqueName(step.technique)) + ": " + Body(step, Wording{size, shiftAmount});
}

}  // namespace creator
