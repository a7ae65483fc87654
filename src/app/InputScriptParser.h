#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"
#include "core/Result.h"

namespace app {

// Reads an input script: one command per line, `#` (at the start or after a space) starts
// a comment, blank lines are skipped.
//
//   tap PATH | tap-at X Y | drag X1 Y1 X2 Y2 SECONDS | key [ctrl+|shift+|alt+]NAME
//   wait SECONDS | screenshot FILE | dump FILE | pause | resume | quit
//
// PATH, FILE and NAME are the rest of the line (they may hold spaces). `isKnownKey` says
// whether NAME is a key the platform knows. The first bad line fails the whole script
// with "line N: what is wrong".
core::Result<std::vector<ScriptCommand>> ParseInputScript(std::string_view text,
                                                          const std::function<bool(std::string_view)>& isKnownKey);

}  // namespace app
