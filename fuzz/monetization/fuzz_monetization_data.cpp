// Input: any bytes, read the ways the game reads outside data here: as a saved
// "currency_manager" section, as the "popups" / "currencies" / "ads" records, and as an
// "id;amount" text. Nothing may crash, and what loads must hold what the game relies on.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ILogSink.h"
#include "core/JsonNode.h"
#include "core/Log.h"
#include "monetization/AdRecords.h"
#include "monetization/CurrencyManager.h"
#include "monetization/CurrencyRecords.h"
#include "ui/PopupRecords.h"

using namespace core;
using namespace monetization;
using namespace ui;

namespace {

// Takes the log lines that damaged input causes and drops them, so they do not slow or flood a
// run.
class SilentSink final : public ILogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

// Aborts instead of returning an error, because the fuzzer records a crash as a finding; unlike
// assert, it still works when NDEBUG is defined.
void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void ReadAsSaveSection(const JsonNode& node)
{
    // The list names the known ids. A saved amount under another id must not come through, while
    // the amounts themselves are not checked here.
    const std::vector<CurrencyInfo> infos{{"hints", 3, true, "", "", true}, {"coins", 0, false, "", "", false}};
    for (const auto& [id, amount] : CurrencyManager::ReadSavedAmounts(node, infos)) {
        Require(id == "hints" || id == "coins");
        (void)amount;
    }
}

void ReadAsRecords(const JsonNode& node)
{
    const Result<std::vector<PopupRecord>> popups = LoadPopupRecords(node);
    if (popups) {
        for (const PopupRecord& record : popups.Value()) {
            // A NaN duration fails both comparisons, so it aborts here as well.
            Require(!record.id.empty() && record.animDuration >= 0.0f && record.animDuration <= 10.0f);
            Popup popup;
            record.ApplyTo(popup);
            // 0.125 is exact in binary, so the loop reaches 1.0 itself and samples the curve at
            // nine points, both ends included.
            for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
                Require(std::isfinite(popup.animCurve(t)));
            }
        }
    }
    const Result<CurrencySettings> currencies = LoadCurrencySettings(node["currencies"], {"not_enough_hints"});
    if (currencies) {
        Require(!currencies->currencyInfos.empty());
    }
    (void)LoadAdSettings(node);
}

void GiveText(const std::string& text)
{
    // A new manager for every input, so no amount carries over and a finding can be replayed from
    // its bytes alone.
    CurrencyManager manager;
    manager.currencyInfos = {{"hints", 3, false, "", "", false}};
    manager.SetStartingValues();
    manager.Give(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the sink outlives this call: the log is given its address.
    static SilentSink sink;
    Log::SetSink(&sink);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const JsonNode node = JsonNode::Parse(text);
    ReadAsSaveSection(node);
    ReadAsRecords(node);
    GiveText(text);
    return 0;
}
