#include "creator/GridGeometry.h"

namespace creator {

GridGeometry::GridGeometry(int boxRows, int boxCols) : size(boxRows * boxCols), boxRows(boxRows), boxCols(boxCols)
{
    for (int i = 0; i < size; ++i) {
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
    for (int house = 0; house < 3 * size; ++house) {
        for (int k = 0; k < size; ++k) {
            const int cell = houses[house][k];
            houseBits[house][cell / 64] |= uint64_t{1} << (cell % 64);
            housesOf[cell] |= uint64_t{1} << house;
        }
    }
    for (int cell = 0; cell < size * size; ++cell) {
        const int row = cell / size;
        const int col = cell % size;
        rowOf[cell] = static_cast<uint8_t>(row);
        colOf[cell] = static_cast<uint8_t>(col);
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
        for (int k = 0; k < size; ++k) {
            const uint8_t other = houses[2 * size + boxOf[cell]][k];
            if (other / size != row && other % size != col) {
                peers[cell][count++] = other;
            }
        }
        peerCount[cell] = static_cast<uint8_t>(count);
    }
    for (int k = 0; k < size; ++k) {
        for (int j = 0; j < size; ++j) {
            const auto bit = static_cast<uint16_t>(1u << j);
            segments[RowWithBox][k] |= j / boxCols == k / boxCols ? bit : uint16_t{0};
            segments[ColumnWithBox][k] |= j / boxRows == k / boxRows ? bit : uint16_t{0};
            segments[BoxWithRow][k] |= j / boxCols == k / boxCols ? bit : uint16_t{0};
            segments[BoxWithColumn][k] |= j % boxCols == k % boxCols ? bit : uint16_t{0};
        }
    }
}

}  // namespace creator
