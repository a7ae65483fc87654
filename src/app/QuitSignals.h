#pragma once

namespace app {

// SIGINT, SIGTERM and SIGHUP ask the frame loop to quit the orderly way (exit save, scene
// teardown) instead of killing the process mid-frame. The handler only sets a flag;
// the loop polls QuitRequested at least every few hundred milliseconds, even when idle.
// Before Install a signal ends the process with nothing written, so the last save stays.
class QuitSignals {
public:
    static void Install();
    static bool QuitRequested();
};

}  // namespace app
