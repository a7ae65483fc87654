// Input: sudoku-maker's arguments. Whatever they are, the reader gives options that hold
// together or a message of bounded length, never both and never neither.

#include <cstdlib>

#include "Arguments.h"
#include "MakerOptions.h"
#include "puzzle/BoardLimits.h"

namespace {

constexpr int kCores = 4;
// The longest message: the longest fixed text plus the excerpts it may quote.
constexpr std::size_t kMaxMessageBytes = 4096;

void CheckOptions(const MakerOptions& options)
{
    const int cells = options.BoardSize() * options.BoardSize();
    const bool holds = options.count >= 1 && options.jobs >= 1 && options.jobs <= kCores && options.clues >= 0 &&
                       options.clues <= cells && options.seed >= 1 && options.budget >= 0 &&
                       options.timeout >= 0.0f && options.kept.minScore <= options.kept.maxScore;
    if (!holds) {
        std::abort();
    }
    for (std::size_t i = 0; i < options.required.size() && i < options.rejected.size(); ++i) {
        if (options.required[i] && options.rejected[i]) {
            std::abort();  // a strategy both needed and refused would make nothing, silently
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParsedMakerOptions parsed = ParseMakerOptions(SplitArguments(data, size), kCores);
    if (parsed.err.size() > kMaxMessageBytes) {
        std::abort();
    }
    if (parsed.options) {
        CheckOptions(*parsed.options);
    } else if (parsed.exitCode != 0 && parsed.err.empty()) {
        std::abort();  // refused without a word
    }
    return 0;
}
