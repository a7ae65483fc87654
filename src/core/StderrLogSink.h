#pragma once

#include "core/ILogSink.h"

namespace core {

// The default sink: one line per message on stderr, prefixed with the level.
class StderrLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};

}  // namespace core
