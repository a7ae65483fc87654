#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "creator/BitCells.h"
#include "creator/CandidateGrid.h"
#include "creator/CandidateMask.h"
#include "creator/GridGeometry.h"
#include "creator/LockedSets.h"

namespace creator {

// The logic test's working copy of a position: every empty cell's candidates, both per cell and
// as one bit set of cells per digit (Words 64-bit words, Digits planes; digits and cells the
// board does not have stay empty). Naked singles are found for every cell at once by counting
// the planes bit-sliced, a placement takes its digit from the peers that have it in a few word
// operations, and hidden singles, pointing, box-line and the subsets of a tier look again only
// at the houses that changed since their last pass began (a pass that found nothing in a house
// finds nothing there until it changes). What was looked at is part of the position: a copy of
// one where the techniques got stuck, with a number placed, is searched again only where the
// number changes something.
//
// The techniques are applied in bulk, every finding of a pass at once, not one step at a time:
// each only removes candidates and stays sound on any position reached from the one it was
// found on, so where they get stuck does not depend on their order. On a position with no
// solution they stop at the first contradiction found, which does depend on it.
template <int Words, int Digits>
class LogicPlanes {
public:
    using Mask = CandidateMask::Mask;
    using Bits = std::array<uint64_t, Words>;
    using Planes = std::array<Bits, Digits>;

    explicit LogicPlanes(const CandidateGrid& grid) : geometry(grid.Geometry().get()), boardSize(grid.Size())
    {
        for (int cell = 0; cell < grid.CellCount(); ++cell) {
            numbers[cell] = static_cast<int8_t>(grid.Number(cell));
            candidates[cell] = grid.Candidates(cell);
            if (grid.IsEmpty(cell)) {
                BitCells::Set(empty, cell);
            } else {
                AddPlaced(cell, numbers[cell]);
            }
            for (Mask digits = candidates[cell]; digits != 0; digits = CandidateMask::WithoutLowest(digits)) {
                BitCells::Set(planes[CandidateMask::Lowest(digits)], cell);
            }
        }
        for (Planes* seen : {&seenBySingles, &seenByTier[0], &seenByTier[1]}) {
            for (Bits& plane : *seen) {
                plane.fill(~uint64_t{0});  // differs from every position: every house is looked at
            }
        }
    }

    // The position back on the grid (of the same shape).
    void Store(CandidateGrid& grid) const
    {
        grid.Assign(std::span<const int8_t>(numbers.data(), static_cast<size_t>(Size() * Size())),
                    std::span<const Mask>(candidates.data(), static_cast<size_t>(Size() * Size())));
    }

    bool IsSolved() const { return BitCells::None(empty); }
    // A constant where the planes fit one shape only, so that loops over a house unroll.
    int Size() const { return Digits == GridGeometry::MaxSize ? boardSize : Digits; }
    bool IsEmpty(int cell) const { return numbers[cell] < 0; }
    // The same numbers and the same candidates in every cell.
    bool SamePosition(const LogicPlanes& other) const
    {
        return numbers == other.numbers && candidates == other.candidates;
    }
    // The cells that hold a number here and are empty in `earlier`.
    template <typename CellSet>
    void AddNumbersPlacedSince(const LogicPlanes& earlier, CellSet& cells) const
    {
        for (int w = 0; w < Words; ++w) {
            for (uint64_t placed = earlier.empty[w] & ~empty[w]; placed != 0; placed &= placed - 1) {
                cells.set(static_cast<size_t>(w * 64 + std::countr_zero(placed)));
            }
        }
    }

    // Places a digit in an empty cell and takes it from every peer's candidates.
    void Place(int cell, int digit)
    {
        numbers[cell] = static_cast<int8_t>(digit);
        AddPlaced(cell, digit);
        for (Mask digits = candidates[cell]; digits != 0; digits = CandidateMask::WithoutLowest(digits)) {
            BitCells::Clear(planes[CandidateMask::Lowest(digits)], cell);
        }
        candidates[cell] = 0;
        BitCells::Clear(empty, cell);
        const auto& row = geometry->houseBits[geometry->rowOf[cell]];
        const auto& col = geometry->houseBits[Size() + geometry->colOf[cell]];
        const auto& box = geometry->houseBits[2 * Size() + geometry->boxOf[cell]];
        Bits peersWithDigit;
        for (int w = 0; w < Words; ++w) {
            peersWithDigit[w] = planes[digit][w] & (row[w] | col[w] | box[w]);
            planes[digit][w] &= ~peersWithDigit[w];
        }
        const Mask keep = static_cast<Mask>(~CandidateMask::Bit(digit));
        ForEachCell(peersWithDigit, [&](int peer) { candidates[peer] &= keep; });
    }

    // Naked and hidden singles until none is left. False on a contradiction: an empty cell
    // without candidates, or a digit with no place in a house.
    bool PlaceSingles()
    {
        for (;;) {
            const int naked = PlaceNakedSingles();
            if (naked < 0) {
                return false;
            }
            if (naked > 0) {
                continue;
            }
            const int hidden = PlaceHiddenSingles();
            if (hidden <= 0) {
                return hidden == 0;
            }
        }
    }

    // One pass of the techniques of tier 2 (pointing, box-line, naked and hidden pairs) or 3
    // (triples and quads) over the houses that changed since the tier's last pass began; true
    // when it removed a candidate.
    bool ApplyTier(int tier)
    {
        Planes& seen = seenByTier[tier - 2];
        uint64_t houses = 0;
        ForEachCell(ChangedSince(seen), [&](int cell) { houses |= geometry->housesOf[cell]; });
        seen = planes;
        bool progressed = false;
        for (; houses != 0; houses &= houses - 1) {
            const int house = std::countr_zero(houses);
            if (Size() - CandidateMask::Count(placedIn[house]) < 2) {
                continue;  // a last empty cell is a single, which the closure takes first
            }
            const HouseView view = ReadHouse(house);
            if (tier == 2) {
                progressed |= ApplyIntersections(house, view);
                progressed |= ApplyNakedSubsets(house, view, 2);
                progressed |= ApplyHiddenSubsets(house, view, 2);
            } else {
                progressed |= ApplyNakedSubsets(house, view, 3);
                progressed |= ApplyHiddenSubsets(house, view, 3);
                progressed |= ApplyNakedSubsets(house, view, 4);
                progressed |= ApplyHiddenSubsets(house, view, 4);
            }
        }
        return progressed;
    }

    void Eliminate(int cell, int digit) { RemoveCandidates(cell, CandidateMask::Bit(digit)); }

    // The empty cells of a house below which a hidden subset of k is not looked for: in a
    // house of m empty cells it is the naked subset of the other m - k cells, with the same
    // eliminations, and the naked subsets of its tier (pairs beside a hidden pair, up to quads
    // beside a hidden triple or quad) are looked for as well.
    static int FewestEmptyCellsForHidden(int k) { return k + (k == 2 ? 2 : 4) + 1; }

private:
    template <typename Other>
    static Bits And(const Other& a, const Bits& b)
    {
        Bits both;
        for (int w = 0; w < Words; ++w) {
            both[w] = a[w] & b[w];
        }
        return both;
    }
    // Set bits of `bits` outside `house`.
    template <typename House>
    static bool AnyOutside(const Bits& bits, const House& house)
    {
        uint64_t any = 0;
        for (int w = 0; w < Words; ++w) {
            any |= bits[w] & ~house[w];
        }
        return any != 0;
    }
    static int LowestCell(const Bits& bits)
    {
        for (int w = 0; w < Words; ++w) {
            if (bits[w] != 0) {
                return w * 64 + std::countr_zero(bits[w]);
            }
        }
        return -1;
    }
    template <typename Visit>
    static void ForEachCell(const Bits& bits, Visit visit)
    {
        for (int w = 0; w < Words; ++w) {
            for (uint64_t word = bits[w]; word != 0; word &= word - 1) {
                visit(w * 64 + std::countr_zero(word));
            }
        }
    }

    void AddPlaced(int cell, int digit)
    {
        const Mask bit = CandidateMask::Bit(digit);
        placedIn[geometry->rowOf[cell]] |= bit;
        placedIn[Size() + geometry->colOf[cell]] |= bit;
        placedIn[2 * Size() + geometry->boxOf[cell]] |= bit;
    }

    // The cells whose candidates differ from `seen`.
    Bits ChangedSince(const Planes& seen) const
    {
        Bits changed{};
        for (int d = 0; d < Digits; ++d) {
            for (int w = 0; w < Words; ++w) {
                changed[w] |= planes[d][w] ^ seen[d][w];
            }
        }
        return changed;
    }

    void EliminateFrom(const Bits& cells, int digit)
    {
        for (int w = 0; w < Words; ++w) {
            planes[digit][w] &= ~cells[w];
        }
        const Mask keep = static_cast<Mask>(~CandidateMask::Bit(digit));
        ForEachCell(cells, [&](int cell) { candidates[cell] &= keep; });
    }

    // -1 on a contradiction, else the placements made.
    int PlaceNakedSingles()
    {
        Bits atLeastOne{};
        Bits atLeastTwo{};
        for (int d = 0; d < Digits; ++d) {
            for (int w = 0; w < Words; ++w) {
                atLeastTwo[w] |= atLeastOne[w] & planes[d][w];
                atLeastOne[w] |= planes[d][w];
            }
        }
        if (AnyOutside(empty, atLeastOne)) {
            return -1;
        }
        int placed = 0;
        for (int w = 0; w < Words; ++w) {
            for (uint64_t singles = atLeastOne[w] & ~atLeastTwo[w]; singles != 0; singles &= singles - 1) {
                const int cell = w * 64 + std::countr_zero(singles);
                if (candidates[cell] == 0) {
                    return -1;  // an earlier single of the pass took its last candidate
                }
                Place(cell, CandidateMask::Lowest(candidates[cell]));
                ++placed;
            }
        }
        return placed;
    }

    // In the houses that changed since the last pass began; -1 on a contradiction, else the
    // placements made.
    int PlaceHiddenSingles()
    {
        uint64_t houses = 0;
        ForEachCell(ChangedSince(seenBySingles), [&](int cell) { houses |= geometry->housesOf[cell]; });
        seenBySingles = planes;
        const Mask allDigits = static_cast<Mask>((1u << Size()) - 1u);
        int placed = 0;
        for (; houses != 0; houses &= houses - 1) {
            const int house = std::countr_zero(houses);
            if (placedIn[house] == allDigits) {
                continue;  // full: its last number went in since
            }
            const std::array<uint8_t, GridGeometry::MaxSize>& cells = geometry->houses[house];
            Mask once = 0;
            Mask twice = 0;
            for (int k = 0; k < Size(); ++k) {
                const Mask digits = candidates[cells[k]];
                twice |= once & digits;
                once |= digits;
            }
            if ((once | placedIn[house]) != allDigits) {
                return -1;
            }
            for (Mask singles = static_cast<Mask>(once & ~twice); singles != 0;
                 singles = CandidateMask::WithoutLowest(singles)) {
                const int digit = CandidateMask::Lowest(singles);
                // None when a single placed just before took the cell: the next pass sees it.
                const int cell = LowestCell(And(geometry->houseBits[house], planes[digit]));
                if (cell >= 0) {
                    Place(cell, digit);
                    ++placed;
                }
            }
        }
        return placed;
    }

    // A house as the subset and intersection searches read it, once for all of them: the
    // candidates of its cells and the places of its digits, by position in the house. Findings
    // made after an elimination in the house from this view are still sound (the view only holds
    // more candidates than the position), and the house is read afresh on the next pass.
    struct HouseView {
        std::array<Mask, GridGeometry::MaxSize> cellDigits{};
        std::array<Mask, GridGeometry::MaxSize> digitPlaces{};
        int emptyCells = 0;
    };

    HouseView ReadHouse(int house) const
    {
        HouseView view;
        view.emptyCells = Size() - CandidateMask::Count(placedIn[house]);
        const std::array<uint8_t, GridGeometry::MaxSize>& cells = geometry->houses[house];
        for (int position = 0; position < Size(); ++position) {
            const Mask digits = candidates[cells[position]];
            view.cellDigits[position] = digits;
            for (Mask d = digits; d != 0; d = CandidateMask::WithoutLowest(d)) {
                view.digitPlaces[CandidateMask::Lowest(d)] |= CandidateMask::Bit(position);
            }
        }
        return view;
    }

    // Pointing when the house is a box (a digit's places in it on one line: the rest of the
    // line loses it), box-line when it is a row or a column (its places in one box: the rest of
    // the box loses it).
    bool ApplyIntersections(int house, const HouseView& view)
    {
        const int kind = house / Size();
        bool progressed = false;
        for (int digit = 0; digit < Size(); ++digit) {
            const Mask places = view.digitPlaces[digit];
            if (places == 0) {
                continue;
            }
            const int first = CandidateMask::Lowest(places);
            const int cell = geometry->houses[house][first];
            const auto confinedTo = [&](int segment) { return (places & ~geometry->segments[segment][first]) == 0; };
            if (kind == 2) {
                if (confinedTo(GridGeometry::BoxWithRow)) {
                    progressed |= ClearOutside(geometry->rowOf[cell], house, digit);
                }
                if (confinedTo(GridGeometry::BoxWithColumn)) {
                    progressed |= ClearOutside(Size() + geometry->colOf[cell], house, digit);
                }
            } else if (confinedTo(kind == 0 ? GridGeometry::RowWithBox : GridGeometry::ColumnWithBox)) {
                progressed |= ClearOutside(2 * Size() + geometry->boxOf[cell], house, digit);
            }
        }
        return progressed;
    }

    // The digit leaves the target's cells outside the house.
    bool ClearOutside(int target, int house, int digit)
    {
        const GridGeometry::CellBits& targetCells = geometry->houseBits[target];
        const GridGeometry::CellBits& cells = geometry->houseBits[house];
        Bits outside;
        for (int w = 0; w < Words; ++w) {
            outside[w] = planes[digit][w] & targetCells[w] & ~cells[w];
        }
        if (BitCells::None(outside)) {
            return false;
        }
        EliminateFrom(outside, digit);
        return true;
    }

    // Whether a naked subset of k in a house of m empty cells can find what the other searches
    // do not: the other m - k cells are a hidden subset of m - k with the same eliminations, a
    // hidden single when that is 1, a hidden pair (tier 2, looked for in every tier 3 pass's
    // closure) when it is 2 in a house where hidden pairs are looked for; none when m <= k.
    static bool NakedSubsetFindsMore(int k, int emptyCells)
    {
        const int others = emptyCells - k;
        return others >= 3 || (others == 2 && emptyCells < FewestEmptyCellsForHidden(2));
    }

    // Every naked subset of k in the house: k cells whose candidates are k digits together;
    // the house's other cells lose them.
    bool ApplyNakedSubsets(int house, const HouseView& view, int k)
    {
        if (!NakedSubsetFindsMore(k, view.emptyCells)) {
            return false;
        }
        std::array<int, GridGeometry::MaxSize> positions{};
        std::array<Mask, GridGeometry::MaxSize> masks{};
        int count = 0;
        for (int position = 0; position < Size(); ++position) {
            const int n = CandidateMask::Count(view.cellDigits[position]);
            if (n >= 2 && n <= k) {
                positions[count] = position;
                masks[count++] = view.cellDigits[position];
            }
        }
        if (count < k) {
            return false;
        }
        const std::array<uint8_t, GridGeometry::MaxSize>& cells = geometry->houses[house];
        bool progressed = false;
        LockedSets::Find(std::span<const Mask>(masks.data(), count), k, [&](std::span<const int> chosen, Mask digits) {
            unsigned inPattern = 0;
            for (const int i : chosen) {
                inPattern |= 1u << positions[i];
            }
            for (int position = 0; position < Size(); ++position) {
                const int cell = cells[position];
                if ((inPattern >> position & 1u) == 0 && (candidates[cell] & digits) != 0) {
                    RemoveCandidates(cell, digits);
                    progressed = true;
                }
            }
            return false;  // every subset of the house in one pass
        });
        return progressed;
    }

    // Every hidden subset of k in the house (only in houses with enough empty cells, see
    // FewestEmptyCellsForHidden): k digits with places in only k cells together; those cells
    // lose every other candidate.
    bool ApplyHiddenSubsets(int house, const HouseView& view, int k)
    {
        if (view.emptyCells < FewestEmptyCellsForHidden(k)) {
            return false;
        }
        std::array<int, GridGeometry::MaxSize> digits{};
        std::array<Mask, GridGeometry::MaxSize> masks{};
        int count = 0;
        for (int digit = 0; digit < Size(); ++digit) {
            const Mask places = view.digitPlaces[digit];
            if (places != 0 && CandidateMask::Count(places) <= k) {
                digits[count] = digit;
                masks[count++] = places;
            }
        }
        if (count < k) {
            return false;
        }
        const std::array<uint8_t, GridGeometry::MaxSize>& cells = geometry->houses[house];
        bool progressed = false;
        LockedSets::Find(std::span<const Mask>(masks.data(), count), k, [&](std::span<const int> chosen, Mask places) {
            Mask keep = 0;
            for (const int i : chosen) {
                keep |= CandidateMask::Bit(digits[i]);
            }
            for (Mask p = places; p != 0; p = CandidateMask::WithoutLowest(p)) {
                const int cell = cells[CandidateMask::Lowest(p)];
                if ((candidates[cell] & ~keep) != 0) {
                    RemoveCandidates(cell, static_cast<Mask>(candidates[cell] & ~keep));
                    progressed = true;
                }
            }
            return false;
        });
        return progressed;
    }

    void RemoveCandidates(int cell, Mask digits)
    {
        for (Mask d = static_cast<Mask>(candidates[cell] & digits); d != 0; d = CandidateMask::WithoutLowest(d)) {
            BitCells::Clear(planes[CandidateMask::Lowest(d)], cell);
        }
        candidates[cell] &= static_cast<Mask>(~digits);
    }

    const GridGeometry* geometry;  // shared by the grid it was made from
    int boardSize;
    Bits empty{};
    Planes planes{};
    // The digits placed in each house.
    std::array<Mask, 3 * GridGeometry::MaxSize> placedIn{};
    // The position at the start of the last pass of hidden singles, and of each tier's (2, 3).
    Planes seenBySingles;
    std::array<Planes, 2> seenByTier;
    std::array<int8_t, Words * 64> numbers{};
    std::array<Mask, Words * 64> candidates{};
};

}  // namespace creator
