// Input: the game's arguments (the first is the program's name). Whatever they are, the
// reader gives options that hold together or an exit code; a file option never comes back
// empty, which would quietly mean "none".

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Arguments.h"
#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments = SplitArguments(data, size);
    arguments.front() = "sudoku";
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The reader prints its usage errors (and --help) for every input: silenced around the
    // call only, so the fuzzer's own reports still reach the log.
    std::fflush(stdout);
    std::fflush(stderr);
    static const int null = ::open("/dev/null", O_WRONLY);
    const int savedOut = ::dup(1);
    const int savedErr = ::dup(2);
    ::dup2(null, 1);
    ::dup2(null, 2);
    const app::ParsedOptions parsed = app::ParseAppOptions(static_cast<int>(arguments.size()), argv.data());
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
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
