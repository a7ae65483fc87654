/*
 * Turns the "ads" JSON object into AdSettings and a text value into the choice of SDK. Reading the
 * record stops at the first problem, which comes back as a failed Result whose text names the
 * place; absent keys leave the defaults of AdSettings standing. The SDK choice does not depend on
 * the record and has no failure path, since an unknown text falls back to no SDK.
 */
#include "monetization/AdRecords.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

#include "core/Log.h"
#include "services/RecordChecks.h"

namespace monetization {

using namespace core;

namespace {

using Failed = Result<AdSettings>;

// Returns the problem as text, or nullopt when there is none. An absent key is no problem, and out
// is written only after the value has passed. Both bounds are allowed: for a delay 60 passes and
// 60.5 is refused.
std::optional<std::string> ReadNumber(const JsonNode& node, const char* key, double low, double high, const char* unit,
                                      float& out)
{
    if (!node.Has(key)) {
        return std::nullopt;
    }
    const JsonNode value = node[key];
    const double number = value.AsDouble();
    // NaN compares false against both bounds, so only the isfinite test stops it.
    if (!value.IsNumber() || !std::isfinite(number) || number < low || number > high) {
        return "ads.simulatedSdk: \"" + std::string(key) + "\" must be a number of " + unit + " from " +
               std::to_string(static_cast<int>(low)) + " to " + std::to_string(static_cast<int>(high));
    }
    out = static_cast<float>(number);
    return std::nullopt;
}

}  // namespace

Result<AdSettings> LoadAdSettings(const JsonNode& ads)
{
    if (!ads.IsObject()) {
        return Failed::Fail("ads: needs an object");
    }
    if (auto problem = services::UnknownKey(ads, "ads", {"simulatedSdk"})) {
        return Failed::Fail(*problem);
    }
    AdSettings settings;
    if (!ads.Has("simulatedSdk")) {
        return Result<AdSettings>::Ok(settings);
    }
    const JsonNode simulated = ads["simulatedSdk"];
    if (!simulated.IsObject()) {
        return Failed::Fail("ads.simulatedSdk: needs an object");
    }
    if (auto problem =
            services::UnknownKey(simulated, "ads.simulatedSdk", {"initDelay", "loadDelay", "bannerHeight"})) {
        return Failed::Fail(*problem);
    }
    // Each row ties a key to its range and to the field it fills. A new key must also join the
    // UnknownKey list above, or it is refused before this loop.
    for (auto [key, low, high, unit, out] :
         {std::tuple{"initDelay", 0.0, 60.0, "seconds", &settings.simulatedSdk.initDelay},
          std::tuple{"loadDelay", 0.0, 60.0, "seconds", &settings.simulatedSdk.loadDelay},
          std::tuple{"bannerHeight", 40.0, 400.0, "canvas units", &settings.simulatedBannerHeight}}) {
        if (auto problem = ReadNumber(simulated, key, low, high, unit, *out)) {
            return Failed::Fail(*problem);
        }
    }
    return Result<AdSettings>::Ok(settings);
}

AdSdkChoice ParseAdSdkChoice(const char* value)
{
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const std::string text = value != nullptr ? value : "";
    if (text == "simulated") {
        return AdSdkChoice::Simulated;
    }
    if (!text.empty() && text != "absent") {
        Log::Warning("[AdController] SUDOKU_AD_SDK=\"{0}\" is neither \"simulated\" nor \"absent\"; no ad SDK", text);
    }
    return AdSdkChoice::Absent;
}

AdSdkChoice AdSdkChoiceFromEnvironment()
{
    return ParseAdSdkChoice(std::getenv("SUDOKU_AD_SDK"));
}

}  // namespace monetization
