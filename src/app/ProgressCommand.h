#pragma once

#include "app/AppOptions.h"

namespace app {

// `--export FILE` and `--import FILE`: the progress copied out of or into the data folder
// with no window. Prints what happened (the refusal on stderr) and returns the exit code: 0
// done, 1 refused or failed (nothing changed).
int RunProgressCommand(const AppOptions& options);

}  // namespace app
