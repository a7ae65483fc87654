#pragma once

namespace core {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// "info", "warning" or "error".
const char* LogLevelName(LogLevel level);

}  // namespace core
