#include "monetization/AdBuildSettings.h"

#include <algorithm>

// The build passes these to this file only (see cmake/AdBuildSettings.cmake), so changing
// one recompiles nothing else.
#ifndef SUDOKU_AD_BANNER_UNIT
#define SUDOKU_AD_BANNER_UNIT ""
#endif
#ifndef SUDOKU_AD_INTERSTITIAL_UNIT
#define SUDOKU_AD_INTERSTITIAL_UNIT ""
#endif
#ifndef SUDOKU_AD_READER_CLASS
#define SUDOKU_AD_READER_CLASS ""
#endif
#ifndef SUDOKU_AD_GO_AHEAD_MARKER
#define SUDOKU_AD_GO_AHEAD_MARKER ""
#endif

namespace monetization {

AdBuildSettings AdBuildSettings::Compiled()
{
    return {SUDOKU_AD_BANNER_UNIT, SUDOKU_AD_INTERSTITIAL_UNIT, SUDOKU_AD_READER_CLASS, SUDOKU_AD_GO_AHEAD_MARKER};
}

bool IsValidAdUnitId(const std::string& adUnitId)
{
    return !adUnitId.empty() && std::all_of(adUnitId.begin(), adUnitId.end(),
                                            [](char c) { return static_cast<unsigned char>(c) > ' ' && c != 0x7f; });
}

}  // namespace monetization
