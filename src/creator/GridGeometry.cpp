/*
 * Builds the lookup tables of a board shape and hands out one shared copy per shape. The
 * constructor first lists the houses, which also tells each cell its box, then derives each cell's
 * house bits and peers from them, and last the masks of positions where a house crosses another.
 * The tables depend on the two box dimensions alone, so one const object can serve every position
 * of that shape.
 */
#include "creator/GridGeometry.h"

#include <mutex>

namespace creator {

std::shared_ptr<const GridGeometry> GridGeometry::OfShape(int boxRows, int boxCols)
{
    static std::mutex guard;
    static std::array<std::array<std::shared_ptr<const GridGeometry>, MaxSize + 1>, MaxSize + 1> shapes;
    // Held through lookup and construction, so two first callers cannot both build a shape. The
    // dimensions index the table unchecked.
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const GridGeometry>& shape = shapes[boxRows][boxCols];
    if (!shape) {
        shape = std::make_shared<const GridGeometry>(boxRows, boxCols);
    }
    return shape;
}

GridGeometry::GridGeometry(int boxRows, int boxCols) : size(boxRows * boxCols), boxRows(boxRows), boxCols(boxCols)
{
    for (int i = 0; i < size; ++i) {
        // With boxRows boxes to a band, i / boxRows is the band and i % boxRows the place in it:
        // in 2x3 boxes, box 3 starts at row 2, column 3.
        const int top = boxRows * (i / boxRows);
        const int left = boxCols * (i % boxRows);
        for (int k = 0; k < size; ++k) {
            houses[i][k] = static_cast<uint8_t>(i * size + k);
            houses[size + i][k] = static_cast<uint8_t>(k * size + i);
            const int cell = (top + k / boxCols) * size + left + k % boxCols;
            houses[2 * size + i][k] = static_cast<uint8_t>(cell);
            boxOf[cell] = static_cast<uint8_t>(i);
        }
    }
    // Needs boxOf complete from the loop above.
    for (int cell = 0; cell < size * size; ++cell) {
        const int row = cell / size;
        const int col = cell % size;
        rowOf[cell] = static_cast<uint8_t>(row);
        colOf[cell] = static_cast<uint8_t>(col);
        for (const int house : {row, size + col, 2 * size + boxOf[cell]}) {
            houseBits[house][cell / 64] |= uint64_t{1} << (cell % 64);
            housesOf[cell] |= uint64_t{1} << house;
        }
        int count = 0;
        for (int k = 0; k < size; ++k) {
            if (k != col) {
                peers[cell][count++] = static_cast<uint8_t>(row * size + k);
            }
        }
        for (int k = 0; k < size; ++k) {
            if (k != row) {
                peers[cell][count++] = static_cast<uint8_t>(k * size + col);
            }
        }
        // Box cells in the cell's own row or column are already listed; 3x3 boxes give 8 + 8 + 4 =
        // 20 peers.
        for (int k = 0; k < size; ++k) {
            const uint8_t other = houses[2 * size + boxOf[cell]][k];
            if (other / size != row && other % size != col) {
                peers[cell][count++] = other;
            }
        }
        peerCount[cell] = static_cast<uint8_t>(count);
    }
    // A box's positions run row by row, boxCols to a row.
    unsigned boxColumn = 0;
    for (int r = 0; r < boxRows; ++r) {
        boxColumn |= 1u << (r * boxCols);
    }
    for (int k = 0; k < size; ++k) {
        // Dividing and multiplying again rounds k down to the start of its run: with boxCols 3, k
        // = 4 gives bits 3 to 5.
        segments[RowWithBox][k] = static_cast<uint16_t>(((1u << boxCols) - 1u) << (k / boxCols * boxCols));
        segments[ColumnWithBox][k] = static_cast<uint16_t>(((1u << boxRows) - 1u) << (k / boxRows * boxRows));
        segments[BoxWithRow][k] = segments[RowWithBox][k];
        segments[BoxWithColumn][k] = static_cast<uint16_t>(boxColumn << (k % boxCols));
    }
}

}  // namespace creator
