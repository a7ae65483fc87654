#include "app/QuitSignals.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t quitRequested = 0;

void OnQuitSignal(int)
{
    quitRequested = 1;
}

}  // namespace

void QuitSignals::Install()
{
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking wait returns early, so the quit is seen at once.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // The terminal closed or the session ended: the player's progress is saved all the same.
    sigaction(SIGHUP, &action, nullptr);
    // A reader of the log that has gone (sudoku 2>&1 | head -1) must not end the game before
    // its exit save: the write fails with EPIPE instead, and the log line is lost.
    std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignals::QuitRequested()
{
    return quitRequested != 0;
}

}  // namespace app
