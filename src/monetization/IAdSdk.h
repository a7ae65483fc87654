#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace monetization {

// The ad-mediation SDK as the AdController uses it: the calls it makes and the events it
// listens to. An implementation raises its events on the main thread, in the order they
// happen, each to every listener in the order added.
//
// What the controller relies on:
//  - IsManagerPresent: the SDK's own scene component exists (false: ads stay off);
//  - InitializeSdk starts the SDK with the manager's own configuration and later raises
//    OnSdkInitializedEvent; IsSdkInitialized is true from then on;
//  - a requested banner is shown when it has loaded, even when it was hidden before; the
//    controller hides it again from OnAdLoadedEvent;
//  - RequestInterstitial later raises OnInterstitialLoadedEvent or OnInterstitialFailedEvent;
//    IsInterstitialReady is true while a loaded interstitial waits to be shown;
//  - ShowInterstitial raises OnInterstitialDismissedEvent when the player closes it.
class IAdSdk {
public:
    enum class AdPosition { BottomCenter = 0 };
    struct MaxAdSize {
        int width = 320;
        int height = 50;
    };

    virtual ~IAdSdk() = default;

    virtual bool IsManagerPresent() const = 0;
    virtual bool IsSdkInitialized() const = 0;
    virtual void InitializeSdk() = 0;
    // The manager's location-aware setting.
    virtual bool LocationAware() const = 0;
    virtual void EnableLocationSupport(bool enabled) = 0;
    virtual void LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnits) = 0;
    virtual void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnits) = 0;
    // userDataKeywords: none when absent (not the same as an empty text for some networks).
    virtual void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize maxSize,
                               const std::string& keywords, const std::optional<std::string>& userDataKeywords) = 0;
    virtual void ShowBanner(const std::string& adUnitId, bool shown) = 0;
    virtual void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords,
                                       const std::optional<std::string>& userDataKeywords) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;

    // Events (adUnitId first).
    std::vector<std::function<void(const std::string&)>> OnSdkInitializedEvent;
    std::vector<std::function<void(const std::string&)>> OnInterstitialLoadedEvent;
    std::vector<std::function<void(const std::string&, const std::string&)>> OnInterstitialFailedEvent;
    std::vector<std::function<void(const std::string&)>> OnInterstitialDismissedEvent;
    std::vector<std::function<void(const std::string&, const std::string&)>> OnAdFailedEvent;
    std::vector<std::function<void(const std::string&, float)>> OnAdLoadedEvent;

protected:
    // Raises an event over a copy of the list, so a listener that subscribes another one
    // does not disturb the walk.
    template <typename... Args>
    static void Raise(const std::vector<std::function<void(Args...)>>& listeners,
                      const std::remove_cvref_t<Args>&... args)
    {
        const auto copy = listeners;
        for (const auto& listener : copy) {
            if (listener) {
                listener(args...);
            }
        }
    }
};

}  // namespace monetization
