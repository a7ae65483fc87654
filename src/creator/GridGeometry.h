#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace creator {

// The fixed shape of a board: its houses and every cell's peers, computed once per shape and
// shared by every position on it.
//
// Cells are row * size + col. Houses are numbered [0, size) rows, [size, 2 size) columns,
// [2 size, 3 size) boxes, each listing its cells in board order (boxes row by row, left to
// right, boxRows boxes per band).
struct GridGeometry {
    static constexpr int MaxSize = 16;
    static constexpr int MaxCells = MaxSize * MaxSize;
    static constexpr int MaxPeers = 3 * MaxSize;
    using CellBits = std::array<uint64_t, MaxCells / 64>;

    // boxRows x boxCols at most MaxSize cells (the caller checks).
    GridGeometry(int boxRows, int boxCols);
    // The one geometry of the shape that every caller shares (built on first use, kept for the
    // life of the program, safe from any thread): a rating builds its position from it instead
    // of computing the tables again.
    static std::shared_ptr<const GridGeometry> OfShape(int boxRows, int boxCols);

    int size;
    int boxRows;
    int boxCols;
    std::array<std::array<uint8_t, MaxSize>, 3 * MaxSize> houses{};
    // The other cells of the row, the column and the box, each once.
    std::array<std::array<uint8_t, MaxPeers>, MaxCells> peers{};
    std::array<uint8_t, MaxCells> peerCount{};
    std::array<uint8_t, MaxCells> boxOf{};
    std::array<uint8_t, MaxCells> rowOf{};
    std::array<uint8_t, MaxCells> colOf{};
    // Each house's cells as bits: cell k is bit k % 64 of word k / 64.
    std::array<CellBits, 3 * MaxSize> houseBits{};
    // Each cell's row, column and box as bits of house numbers (none for cells beyond the board).
    std::array<uint64_t, MaxCells> housesOf{};
    // Where a house crosses one of another kind, by the position k of a cell in it: the
    // positions (bit j: its j-th cell) it shares with k's box when it is a row, or a column, and
    // with k's row, or column, when it is a box. The same for every house of a kind.
    enum Segment { RowWithBox = 0, ColumnWithBox = 1, BoxWithRow = 2, BoxWithColumn = 3 };
    std::array<std::array<uint16_t, MaxSize>, 4> segments{};

    std::span<const uint8_t> Peers(int cell) const { return {peers[cell].data(), peerCount[cell]}; }
};

}  // namespace creator
