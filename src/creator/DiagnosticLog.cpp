/*
 * Hands each entry on as a view without copying it, choosing the destination afresh on every call.
 */
#include "creator/DiagnosticLog.h"

#include <utility>

#include "core/Log.h"

namespace creator {

using namespace core;

DiagnosticLog::DiagnosticLog(Sink sink) : sink(std::move(sink)) {}

void DiagnosticLog::Write(std::string_view entry) const
{
    if (sink) {
        sink(entry);
    } else {
        Log::Info(entry);
    }
}

}  // namespace creator
