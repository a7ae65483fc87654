// sudoku-maker: makes Sudoku puzzles with the game's puzzle creator and writes them as puzzle
// texts. Run with --help for the options.
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "MakerOptions.h"
#include "MakerRun.h"

namespace {

std::atomic<int> interrupted{0};
static_assert(std::atomic<int>::is_always_lock_free, "the interrupt flag is set from a signal handler");

extern "C" void OnInterrupt(int signal)
{
    interrupted.store(signal);
}

// The first Ctrl-C (or SIGTERM) stops the run in order; the handler is then reset, so a
// second one ends the process at once. A closed output pipe is a write error, not a kill.
void CatchInterrupt()
{
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const ParsedMakerOptions parsed = ParseMakerOptions(arguments, cores);
    std::cout << parsed.out;
    std::cerr << parsed.err;
    if (!parsed.options) {
        return parsed.exitCode;
    }
    CatchInterrupt();
    std::ios::sync_with_stdio(false);
    MakerRun run(*parsed.options, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
    return run.Execute(interrupted);
}
