// Input: the text of a progress file to import. Whatever it holds, the check refuses it with
// a message or accepts an object whose game section the game reads back.

#include <cstdlib>
#include <string_view>

#include "core/ILogSink.h"
#include "core/Log.h"
#include "game/ProgressBackup.h"

namespace {

class NullLogSink final : public core::ILogSink {
public:
    void Write(core::LogLevel, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static NullLogSink sink;
    core::Log::SetSink(&sink);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const core::Result<core::JsonNode> checked = game::ProgressBackup::Check(text);
    if (!checked) {
        if (checked.Error().empty()) {
            std::abort();
        }
        return 0;
    }
    if (!checked->IsObject() || !checked.Value()["game_manager"].IsObject()) {
        std::abort();
    }
    return 0;
}
