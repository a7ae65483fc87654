#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "monetization/IAdSdk.h"

namespace engine {
class SceneObject;
}

namespace monetization {

// A stand-in ad-mediation SDK for the desktop, so ad pacing can be seen and tested end to
// end: it starts after a short delay, loads banners and interstitials after a short delay,
// shows a banner strip and an interstitial panel (views given by SetViews), and reports the
// player closing the panel. Delays count frame time while its object is active.
//
// Present from when it is created: it makes itself the AdController's SDK.
//
// Like the real SDK, a banner that finishes loading shows itself even when it was hidden
// before it loaded; the controller hides it again from the loaded event.
class SimulatedAdSdk final : public engine::Component, public IAdSdk {
public:
    struct Settings {
        float initDelay = 1.0f;
        float loadDelay = 2.0f;
        // Banner height the loaded event reports (density-independent pixels, as SDKs do).
        float reportedBannerHeight = 50.0f;
        bool locationAware = false;
    };

    void Configure(const Settings& value) { settings = value; }
    const Settings& GetSettings() const { return settings; }
    // The banner strip and the interstitial panel (with a close control that calls
    // CloseInterstitial). Both are made inactive here and shown by the SDK.
    void SetViews(engine::SceneObject* bannerView, engine::SceneObject* interstitialView);

    // What the player's close tap does.
    void CloseInterstitial();
    // The next `count` interstitial loads fail with `error`.
    void FailNextInterstitialLoads(int count, std::string error = "No fill");

    bool IsBannerVisible() const { return bannerVisible; }
    bool IsInterstitialShowing() const { return interstitialShowing; }
    int InterstitialRequests() const { return interstitialRequests; }
    int InterstitialShows() const { return interstitialShows; }
    int BannerRequests() const { return bannerRequests; }

    // IAdSdk
    bool IsManagerPresent() const override { return true; }
    bool IsSdkInitialized() const override { return initialized; }
    void InitializeSdk() override;
    bool LocationAware() const override { return settings.locationAware; }
    void EnableLocationSupport(bool enabled) override { locationSupport = enabled; }
    void LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnits) override;
    void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnits) override;
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize maxSize, const std::string& keywords,
                       const std::optional<std::string>& userDataKeywords) override;
    void ShowBanner(const std::string& adUnitId, bool shown) override;
    void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords,
                               const std::optional<std::string>& userDataKeywords) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitialAd(const std::string& adUnitId) override;

protected:
    // Becomes the ad controller's SDK: the SDK's manager is its scene component.
    void Awake() override;
    void Update(float deltaSeconds) override;

private:
    struct Pending {
        float remaining = 0.0f;
        std::function<void()> action;
    };

    void After(float seconds, std::function<void()> action);
    void FinishInterstitialLoad(const std::string& adUnitId);
    void SetBannerVisible(bool visible);
    static bool Has(const std::vector<std::string>& units, const std::string& unit);

    Settings settings;
    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::SceneObject> interstitial;
    std::vector<Pending> pending;
    std::vector<std::string> bannerUnits;
    std::vector<std::string> interstitialUnits;
    std::string bannerUnit;
    std::string shownInterstitialUnit;
    std::string failureText;
    int failuresLeft = 0;
    int interstitialRequests = 0;
    int interstitialShows = 0;
    int bannerRequests = 0;
    bool initializing = false;
    bool initialized = false;
    bool locationSupport = false;
    bool bannerLoaded = false;
    bool bannerVisible = false;
    bool interstitialLoading = false;
    bool interstitialReady = false;
    bool interstitialShowing = false;
};

}  // namespace monetization
