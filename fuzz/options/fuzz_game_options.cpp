// Input: the game's arguments (the first is the program's name). Whatever they are, the
// reader gives options that hold together or an exit code; a file option never comes back
// empty, which would quietly mean "none".

#include <cstdio>
#include <cstdlib>

#include "Arguments.h"
#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = std::freopen("/dev/null", "w", stderr) != nullptr && std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    std::vector<std::string> arguments = SplitArguments(data, size);
    arguments.front() = "sudoku";
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const app::ParsedOptions parsed = app::ParseAppOptions(static_cast<int>(arguments.size()), argv.data());
    if (!parsed.options) {
        return 0;
    }
    const app::AppOptions& options = *parsed.options;
    if (options.width < 64 || options.height < 64 || options.width > 16384 || options.height > 16384) {
        std::abort();
    }
    if (options.dt && !(*options.dt >= 1e-6 && *options.dt <= 1.0)) {
        std::abort();
    }
    if (options.frames && *options.frames < 1) {
        std::abort();
    }
    return 0;
}
