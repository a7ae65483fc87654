#pragma once

#include <optional>
#include <ostream>
#include <string>

// Where a run's puzzle texts go: one line per puzzle on a stream, or one file per puzzle
// (0001.txt for the first, ...; as many digits as the count needs, at least four) in a folder,
// each replaced whole (written beside, then renamed).
class PuzzleOutput {
public:
    // folder empty: lines on out.
    PuzzleOutput(std::string folder, std::ostream& out, int count);

    // Makes the folder if needed and checks that files can be written into it, leaving
    // nothing behind. The error says what failed.
    std::optional<std::string> Prepare() const;
    std::optional<std::string> Write(int index, const std::string& text) const;
    // Lines still buffered for the stream go out now; the error when they cannot.
    std::optional<std::string> Flush() const;

    // The name of file `index` (from 0) of a run of `count`.
    static std::string FileName(int index, int count);

private:
    std::string folder;
    std::ostream& out;
    int count = 1;
};
