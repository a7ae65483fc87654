#pragma once

#include <functional>
#include <string_view>

namespace creator {

// Where the creator's show-working lines and grading reports go: one entry per call. With no
// sink set, entries go to the game's log as information; a caller that wants them per worker
// (the puzzle-making tool) sets a sink. The sink is called on the worker's thread only.
class DiagnosticLog {
public:
    using Sink = std::function<void(std::string_view entry)>;

    DiagnosticLog() = default;
    explicit DiagnosticLog(Sink sink);

    void Write(std::string_view entry) const;

private:
    Sink sink;
};

}  // namespace creator
