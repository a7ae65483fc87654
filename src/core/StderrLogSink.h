#pragma once

#include "core/ILogSink.h"

// The default sink: one line per message on stderr, prefixed with the level.
class StderrLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};
