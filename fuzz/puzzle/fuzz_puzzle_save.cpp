// Input: the bytes of a save record, as a damaged or hand-edited save file could hold them.
// Whatever loads must behave: every number in range, the whole history undoable, and the
// record written again must load again.

#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "core/JsonNode.h"
#include "puzzle/PuzzleData.h"

using namespace core;
using namespace puzzle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzChecks::SilenceLog();
    const JsonNode record = JsonNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Result<PuzzleData> puzzle = PuzzleData::FromSave(record);
    if (!puzzle) {
        return 0;
    }
    PuzzleData& loaded = puzzle.Value();
    FuzzChecks::CheckNumbersInRange(loaded);
    FuzzChecks::CheckSaveRoundTrip(loaded);

    std::vector<CellCoord> changed;
    while (loaded.UndoLastMove(changed)) {
        FuzzChecks::CheckNumbersInRange(loaded);
    }
    loaded.ShowHint(0, 0);
    FuzzChecks::CheckSaveRoundTrip(loaded);
    return 0;
}
