#pragma once

#include <string>

namespace monetization {

// The ad settings fixed when the game is built (CMake cache variables, empty by default):
//   SUDOKU_AD_BANNER_UNIT, SUDOKU_AD_INTERSTITIAL_UNIT   ad-unit ids as the ad network issues them
//   SUDOKU_AD_READER_CLASS     fully qualified class of the Android-side file reader
//   SUDOKU_AD_GO_AHEAD_MARKER  the text the Android side writes into "c3.txt" when ads may start
struct AdBuildSettings {
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string readerClassName;
    std::string goAheadMarker;

    // The values this build was configured with.
    static AdBuildSettings Compiled();
};

// Whether an ad-unit id is usable at all: not empty, and no white space or control characters
// (the form of a real id is the ad network's business, not ours).
bool IsValidAdUnitId(const std::string& adUnitId);

}  // namespace monetization
