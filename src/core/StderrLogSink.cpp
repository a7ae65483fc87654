#include "core/StderrLogSink.h"

#include <cstdio>
#include <string>

namespace core {

void StderrLogSink::Write(LogLevel level, std::string_view message)
{
    // One fwrite per line so lines from different threads do not interleave.
    std::string line;
    line.reserve(message.size() + 12);
    line += LogLevelName(level);
    line += ": ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace core
