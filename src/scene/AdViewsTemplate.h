#pragma once

#include <memory>

#include "engine/SceneObject.h"
#include "monetization/AdRecords.h"

namespace scene {

// The ads' part of the scene as a detached tree, to be the last child of the root canvas
// (so ads draw above screens and popups):
//
//   Ads                       fills the canvas, takes no taps itself; AdController
//     (simulated SDK only:    SimulatedAdSdk on Ads)
//     Banner/Tag, Banner/Label         bottom strip, settings.simulatedBannerHeight tall
//     Interstitial/Card/Title, .../Message, .../Close/Label
//                                      full-screen panel; Close ends the ad
//
// With AdSdkChoice::Absent only the controller is there and ads stay off.
std::unique_ptr<engine::SceneObject> BuildAdsObject(const monetization::AdSettings& settings,
                                                    monetization::AdSdkChoice choice);

}  // namespace scene
