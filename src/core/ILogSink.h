#pragma once

#include <string_view>

#include "core/LogLevel.h"

namespace core {

// Where log lines go. Write may be called from any thread (the creator's workers log too),
// so an implementation must be safe to call concurrently.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

}  // namespace core
