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
    for (int house = 0; house < 3 * size; ++house) {
        const bool box = house >= 2 * size;
        for (int k = 0; k < size; ++k) {
            const int cell = houses[house][k];
            const int first = box ? rowOf[cell] : 2 * size + boxOf[cell];
            const int second = box ? size + colOf[cell] : -1;
            for (int j = 0; j < size; ++j) {
                const int other = houses[house][j];
                const bool inFirst = box ? rowOf[other] == rowOf[cell] : boxOf[other] == boxOf[cell];
                const bool inSecond = box && colOf[other] == colOf[cell];
                crossingsAt[house][k][0].positions |= static_cast<uint16_t>(inFirst ? 1u << j : 0u);
                crossingsAt[house][k][1].positions |= static_cast<uint16_t>(inSecond ? 1u << j : 0u);
            }
            crossingsAt[house][k][0].house = static_cast<uint8_t>(first);
            crossingsAt[house][k][1].house = static_cast<uint8_t>(second < 0 ? 0 : second);
        }
    }
}

}  // namespace creator
