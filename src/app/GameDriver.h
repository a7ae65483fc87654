#pragma once

#include "app/AppOptions.h"

namespace app {

// Runs the binary: makes the SDL backend and the scene, then runs the engine's frame loop
// over them (real clock or a fixed step, sleeping while nothing changes) with the driver's
// hooks: the input script, the exit screenshot and scene dump, and the orderly quit on
// window close, SIGINT, SIGTERM or SIGHUP.
//
// Exit codes: the scene's own (0 normally); 1 when the window, renderer, font or scene
// cannot be made; 2 for a bad input script (its line number on stderr) or a font option that names no font.
int RunGame(const AppOptions& options);

}  // namespace app
