#pragma once

#include <chrono>
#include <ostream>
#include <string>

// The progress line on stderr: puzzles done, attempts, rate and time left. On a terminal it is
// redrawn in place a few times a second; otherwise a plain line is written every few seconds.
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    ProgressLine(std::ostream& err, bool interactive, int total);

    void Update(int done, int attempts);
    // Takes a drawn line off the terminal before other text goes to stderr.
    void Clear();

    double ElapsedSeconds() const;
    static std::string DurationText(double seconds);

private:
    std::string Text(int done, int attempts) const;

    std::ostream& err;
    bool interactive;
    int total;
    Clock::time_point start;
    Clock::time_point lastDrawn;
    bool drawn = false;
};
