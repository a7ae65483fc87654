#pragma once

#include "monetization/IAdSdk.h"

namespace monetization {

// The SDK of a build that ships none: its manager is never present, so the AdController
// leaves ads off silently. Every other call does nothing.
class AbsentAdSdk final : public IAdSdk {
public:
    bool IsManagerPresent() const override { return false; }
    bool IsSdkInitialized() const override { return false; }
    void InitializeSdk() override {}
    bool LocationAware() const override { return false; }
    void EnableLocationSupport(bool) override {}
    void LoadBannerPluginsForAdUnits(const std::vector<std::string>&) override {}
    void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>&) override {}
    void RequestBanner(const std::string&, AdPosition, MaxAdSize, const std::string&,
                       const std::optional<std::string>&) override
    {
    }
    void ShowBanner(const std::string&, bool) override {}
    void RequestInterstitialAd(const std::string&, const std::string&, const std::optional<std::string>&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitialAd(const std::string&) override {}
};

}  // namespace monetization
