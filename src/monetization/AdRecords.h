#pragma once

#include "core/JsonNode.h"
#include "core/Result.h"
#include "monetization/SimulatedAdSdk.h"

namespace monetization {

// The "ads" record of data/scene.json: how the simulated SDK behaves when it is chosen.
//
//   "ads": {"simulatedSdk": {"initDelay": 1.5, "loadDelay": 2.0, "bannerHeight": 150}}
//
// Delays in seconds (0 to 60); bannerHeight in canvas units (40 to 400), the strip the
// simulated banner draws at the bottom. Every key is optional.
struct AdSettings {
    SimulatedAdSdk::Settings simulatedSdk;
    float simulatedBannerHeight = 150.0f;
};

core::Result<AdSettings> LoadAdSettings(const core::JsonNode& ads);

// Which SDK the game runs with, from the environment variable SUDOKU_AD_SDK: "simulated"
// for the simulated SDK; unset, empty or "absent" for none (ads stay off). Another value
// is logged and reads as none.
enum class AdSdkChoice { Absent, Simulated };
AdSdkChoice AdSdkChoiceFromEnvironment();
AdSdkChoice ParseAdSdkChoice(const char* value);

}  // namespace monetization
