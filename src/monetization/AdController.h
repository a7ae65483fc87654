#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "monetization/AdBuildSettings.h"

namespace monetization {

class IAdSdk;
class IAndroidBridge;

// The game's layer over the ad-mediation SDK: waits for the Android side's go-ahead, starts
// the SDK once, keeps one interstitial loaded, shows the bottom banner, and paces
// interstitials (after the first one, more than 180 s between two shows). Also the clock
// of the free-hint cooldown (GetTimeStamp).
//
// All pacing state is class-wide: the component only gives the once-per-frame hook and the
// SDK's event handlers. Time stamps are whole seconds of local time (GetTimeStamp).
//
// Seams (each has a working default; ResetClassState restores the defaults):
//   SetSdk              the SDK; default: none present, so ads stay off silently
//   SetAndroidBridge    default: DesktopAndroidBridge over the scene's persistent-data folder
//   SetTimeStampSource  default: local time of the current scene's clock (system clock
//                       when there is no scene)
//   SetSleep            default: sleeps the calling thread
//   SetBuildSettings    default: AdBuildSettings::Compiled()
class AdController : public engine::Component {
public:
    // The class-wide state, with the values of a fresh application start.
    struct PacingState {
        bool log = true;
        std::int32_t interstitialtimeToShowAds = 60;
        std::int32_t interstitialtimeToLoadAds = 20;
        std::int32_t interstitialtimer = 0;
        std::int32_t interstitialloadtimer = 0;
        std::vector<std::string> _bannerAdUnits{""};
        std::vector<std::string> _interstitialAdUnits{""};
        std::int32_t isload = 0;
        bool requestbanner = true;
        bool rerequest = false;
        std::int32_t rerequeststarttime = 0;
        bool reloading = false;
        bool isbanner = true;
        bool gpok = false;
        std::int32_t checktimer = 0;
        std::int32_t checkinterval = 0;
    };

    static constexpr int MaxSdkWaitSleeps = 22;
    static constexpr std::chrono::milliseconds SdkWaitSleep{100};
    static constexpr std::chrono::milliseconds AfterShowSleep{200};
    static constexpr std::int32_t RerequestDelaySeconds = 6;
    static constexpr std::int32_t SpacingAfterFirstShowSeconds = 180;
    static constexpr const char* GoAheadFileName = "c3.txt";
    static constexpr const char* ReaderMethod = "rfile";

    // --- class-wide operations
    // Shows a ready interstitial when pacing allows (the game calls it at game start,
    // continue and completion).
    static void showIIAd();
    static void showbanner();
    static void hidebanner();
    // Seconds from 1970-01-01 00:00:00 to the current local date and time (local clock, not
    // UTC), fraction cut off; clamped to the 32-bit range.
    static std::int32_t GetTimeStamp();
    static void rerequestAd();
    static bool checkgpok();

    // --- instance operations
    void init();
    void addLis();
    void OnSdkInitializedEvent(const std::string& adUnitId);
    void tOnInterstitialLoadedEvent(const std::string& adUnitId);
    void tOnInterstitialDismissedEvent(const std::string& adUnitId);
    void tOnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error);
    void tOnAdFailedEvent(const std::string& adUnitId, const std::string& error);
    void tOnAdLoadedEvent(const std::string& adUnitId, float height);

    // --- seams
    // Non-owning. When the SDK is an engine object (a scene component), it reads as absent
    // once destroyed. nullptr: absent.
    static void SetSdk(IAdSdk* sdk);
    static IAdSdk& Sdk();
    static void SetAndroidBridge(std::shared_ptr<IAndroidBridge> bridge);
    static void SetTimeStampSource(std::function<std::int32_t()> source);
    static void SetSleep(std::function<void(std::chrono::milliseconds)> sleep);
    static void SetBuildSettings(AdBuildSettings settings);
    // Back to a fresh application start: initial state, default seams.
    static void ResetClassState();

    static const PacingState& State();

protected:
    void Update(float deltaSeconds) override;

private:
    static void Sleep(std::chrono::milliseconds duration);
    static std::string ReadGoAheadText();
    static bool SdkReadyToStart();
    static bool AdUnitsValid();
    static const std::string& BannerUnit();
    static const std::string& InterstitialUnit();
};

}  // namespace monetization
