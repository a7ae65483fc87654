/*
 * Formats and paces the progress text. Update does nothing until the interval since the last
 * drawing has passed, so the caller may call it as often as it likes, and Clear removes a line
 * that is still on the terminal.
 */
#include "ProgressLine.h"

#include <cmath>
#include <cstdio>

// lastDrawn begins at the start time, so the first line appears only after one full interval.
ProgressLine::ProgressLine(std::ostream& err, bool interactive, int total)
    : err(err), interactive(interactive), total(total), start(Clock::now()), lastDrawn(start)
{
}

double ProgressLine::ElapsedSeconds() const
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string ProgressLine::DurationText(double seconds)
{
    // Rounding comes before the unit is chosen, so 59.6 gives "1 min 00 s" rather than "60 s";
    // 3725 gives "1 h 02 min".
    const auto whole = static_cast<long long>(std::llround(seconds));
    char text[48];
    if (whole < 60) {
        std::snprintf(text, sizeof text, "%lld s", whole);
    } else if (whole < 3600) {
        std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld h %02lld min", whole / 3600, whole / 60 % 60);
    }
    return text;
}

std::string ProgressLine::Text(int done, int attempts) const
{
    const double elapsed = ElapsedSeconds();
    std::string text = "sudoku-maker: " + std::to_string(done) + "/" + std::to_string(total) + " puzzles, " +
                       std::to_string(attempts) + " attempts, " + DurationText(elapsed) + " elapsed";
    if (done > 0 && elapsed > 0.0) {
        const double rate = done / elapsed;
        char rateText[32];
        std::snprintf(rateText, sizeof rateText, "%.1f", rate);
        // With 5 of 20 done in 10 s the rate is 0.5, and the 15 left take about 30 s.
        text += std::string(", ") + rateText + " puzzles/s, about " + DurationText((total - done) / rate) + " left";
    } else {
        text += ", time left unknown until the first puzzle";
    }
    return text;
}

void ProgressLine::Update(int done, int attempts)
{
    const Clock::time_point now = Clock::now();
    const auto interval = interactive ? std::chrono::milliseconds(200) : std::chrono::milliseconds(5000);
    if (now - lastDrawn < interval) {
        return;
    }
    lastDrawn = now;
    if (interactive) {
        // Carriage return and erase-to-end-of-line replace the old text, so a shorter line leaves
        // no remains.
        err << "\r\x1b[K" << Text(done, attempts) << std::flush;
        drawn = true;
    } else {
        err << Text(done, attempts) << '\n' << std::flush;
    }
}

void ProgressLine::Clear()
{
    if (drawn) {
        err << "\r\x1b[K" << std::flush;
        drawn = false;
    }
}
