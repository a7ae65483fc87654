/*
 * Paces banner and interstitial ads over an exchangeable SDK. Update calls init each frame; init
 * polls a go-ahead text and, once it matches, starts the SDK and hooks its events. The SDK's
 * initialized event loads the ad units and starts the timers, and after a delay rerequestAd asks
 * for the banner once and for interstitials as needed. showIIAd may be called freely, as it shows
 * an ad only when one is ready and the spacing has passed. Pacing state and seams are static, so
 * all components and static callers share them.
 */
#include "monetization/AdController.h"

#include <algorithm>
#include <limits>
#include <thread>

#include "core/Log.h"
#include "core/NumberText.h"
#include "engine/LocalDateTime.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "monetization/AbsentAdSdk.h"
#include "monetization/DesktopAndroidBridge.h"
#include "monetization/IAdSdk.h"
#include "monetization/IAndroidBridge.h"

namespace monetization {

using namespace core;

namespace {

// The replaceable surroundings of the class. An empty member means a default: the absent SDK, the
// desktop bridge, the scene's or system's clock, a real thread sleep.
struct Seams {
    // Not owned. Sdk() checks the life token before using it.
    IAdSdk* sdk = nullptr;
    // Life token of the SDK when it is an engine object; empty otherwise.
    std::shared_ptr<const engine::Object*> sdkLife;
    std::shared_ptr<IAndroidBridge> bridge;
    std::function<std::int32_t()> timeStamp;
    std::function<void(std::chrono::milliseconds)> sleep;
    AdBuildSettings settings = AdBuildSettings::Compiled();
};

Seams& TheSeams()
{
    static Seams seams;
    return seams;
}

// Each unit list gets one entry, even if it is an empty string, so front() in BannerUnit and
// InterstitialUnit has an element to return.
AdController::PacingState FreshState(const AdBuildSettings& settings)
{
    AdController::PacingState state;
    state._bannerAdUnits = {settings.bannerAdUnit};
    state._interstitialAdUnits = {settings.interstitialAdUnit};
    return state;
}

AdController::PacingState& TheState()
{
    // Built once, on first use, from the settings of that moment. Later settings reach it only
    // through SetBuildSettings or ResetClassState.
    static AdController::PacingState state = FreshState(TheSeams().settings);
    return state;
}

// Differences of time stamps in 64 bits: a clock set far back or forward must not overflow.
std::int64_t Since(std::int32_t now, std::int32_t then)
{
    // For example 2,000,000,000 minus -2,000,000,000 is 4,000,000,000, beyond the 32-bit maximum
    // of 2,147,483,647.
    return static_cast<std::int64_t>(now) - static_cast<std::int64_t>(then);
}

std::int32_t ClampToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Counts seconds from 1970 on the local wall clock, taking the local date as if it were UTC:
// 1970-01-02 01:00:05 gives 86400 + 3600 + 5 = 90005. Stamps are therefore only good for comparing
// with each other, and they jump when the local clock is changed.
std::int32_t LocalTimeStamp(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    const engine::LocalDateTime local = engine::LocalDateTime::FromTimePoint(now);
    const sys_days day{year{local.year} / month{static_cast<unsigned>(local.month)} /
                       std::chrono::day{static_cast<unsigned>(local.day)}};
    const std::int64_t seconds = static_cast<std::int64_t>(day.time_since_epoch().count()) * 86400 + local.hour * 3600 +
                                 local.minute * 60 + local.second;
    return ClampToInt32(seconds);
}

void WriteLog(const std::string& text)
{
    if (TheState().log) {
        Log::Info(text);
    }
}

}  // namespace

// ---- seams

void AdController::SetSdk(IAdSdk* sdk)
{
    Seams& seams = TheSeams();
    seams.sdk = sdk;
    // The old token goes first; otherwise an SDK that is no engine object would be judged by the
    // life of the one before it.
    seams.sdkLife.reset();
    if (const auto* object = dynamic_cast<const engine::Object*>(sdk)) {
        seams.sdkLife = object->LifeToken();
    }
}

IAdSdk& AdController::Sdk()
{
    static AbsentAdSdk absent;
    const Seams& seams = TheSeams();
    // The token holds a pointer that reads null once the engine object is gone. Callers then get
    // the absent SDK, so they need no null test of their own.
    if (seams.sdk == nullptr || (seams.sdkLife && *seams.sdkLife == nullptr)) {
        return absent;
    }
    return *seams.sdk;
}

void AdController::SetAndroidBridge(std::shared_ptr<IAndroidBridge> bridge)
{
    TheSeams().bridge = std::move(bridge);
}

void AdController::SetTimeStampSource(std::function<std::int32_t()> source)
{
    TheSeams().timeStamp = std::move(source);
}

void AdController::SetSleep(std::function<void(std::chrono::milliseconds)> sleep)
{
    TheSeams().sleep = std::move(sleep);
}

void AdController::SetBuildSettings(AdBuildSettings settings)
{
    TheSeams().settings = std::move(settings);
    // The units are copied into the state because it may have been built already from older
    // settings. Timers and flags keep their values.
    TheState()._bannerAdUnits = {TheSeams().settings.bannerAdUnit};
    TheState()._interstitialAdUnits = {TheSeams().settings.interstitialAdUnit};
}

void AdController::ResetClassState()
{
    // The seams are reset first, since the fresh state takes its ad units from their settings.
    TheSeams() = Seams{};
    TheState() = FreshState(TheSeams().settings);
}

const AdController::PacingState& AdController::State()
{
    return TheState();
}

void AdController::Sleep(std::chrono::milliseconds duration)
{
    if (TheSeams().sleep) {
        TheSeams().sleep(duration);
    } else {
        std::this_thread::sleep_for(duration);
    }
}

// An injected source wins, then the current scene's time, then the system clock. The result is in
// whole seconds.
std::int32_t AdController::GetTimeStamp()
{
    if (TheSeams().timeStamp) {
        return TheSeams().timeStamp();
    }
    if (const engine::Scene* scene = engine::Scene::Current()) {
        return LocalTimeStamp(scene->GetTime().Now());
    }
    return LocalTimeStamp(std::chrono::system_clock::now());
}

const std::string& AdController::BannerUnit()
{
    return TheState()._bannerAdUnits.front();
}

const std::string& AdController::InterstitialUnit()
{
    return TheState()._interstitialAdUnits.front();
}

// ---- frame hook

void AdController::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    init();
    PacingState& state = TheState();
    // A start time below 1 means the SDK has not reported itself initialized, so the delay is not
    // running. Once set, rerequest stays on, and the call below can act on it in the same frame.
    if (state.rerequeststarttime >= 1 && Since(GetTimeStamp(), state.rerequeststarttime) >= RerequestDelaySeconds) {
        state.rerequest = true;
    }
    rerequestAd();
}

// ---- start

void AdController::init()
{
    PacingState& state = TheState();
    if (state.isload != 0) {
        return;
    }
    // Comes before isload is set, so a missing go-ahead is tried again in later frames.
    if (!checkgpok()) {
        return;
    }
    WriteLog("vantro init : start ");
    // Set ahead of the wait and the checks, so every way out below is final: an absent SDK or
    // unusable ids are not tried again each frame.
    state.isload = 1;

    // The SDK's manager may still be coming up: a bounded wait on this (the main) thread.
    for (int sleeps = 0; !SdkReadyToStart() && sleeps < MaxSdkWaitSleeps; ++sleeps) {
        Sleep(SdkWaitSleep);
    }
    IAdSdk& sdk = Sdk();
    if (!sdk.IsManagerPresent() || sdk.IsSdkInitialized()) {
        return;
    }
    // The ids are handed to the SDK as they are; one it cannot use would fail in its own
    // way (or bring up a unit of someone else), so a build without proper ids shows no ads.
    if (!AdUnitsValid()) {
        Log::Error(
            "[AdController] init : The banner and interstitial ad-unit ids must each be set, without "
            "white space (build settings SUDOKU_AD_BANNER_UNIT, SUDOKU_AD_INTERSTITIAL_UNIT); ads "
            "stay off");
        return;
    }
    sdk.InitializeSdk();
    sdk.EnableLocationSupport(sdk.LocationAware());
    addLis();
}

bool AdController::SdkReadyToStart()
{
    const IAdSdk& sdk = Sdk();
    return sdk.IsManagerPresent() && !sdk.IsSdkInitialized();
}

bool AdController::AdUnitsValid()
{
    return IsValidAdUnitId(BannerUnit()) && IsValidAdUnitId(InterstitialUnit());
}

// Every failure gives "": no bridge and no scene to build one from, no reader object, or no text
// from the reader.
std::string AdController::ReadGoAheadText()
{
    std::shared_ptr<IAndroidBridge> bridge = TheSeams().bridge;
    if (!bridge) {
        engine::Scene* scene = engine::Scene::Current();
        if (scene == nullptr) {
            return {};
        }
        bridge = std::make_shared<DesktopAndroidBridge>(scene->GetFiles().PersistentDataPath());
    }
    const std::unique_ptr<IAndroidObject> reader = bridge->CreateObject(TheSeams().settings.readerClassName);
    if (!reader) {
        return {};
    }
    return reader->CallText(ReaderMethod, GoAheadFileName).value_or(std::string());
}

// Reads the text at most once per checkinterval and lengthens the interval by a second after each
// miss: after a wait of 3 seconds come 4, 5 and 6. False means either no go-ahead or too early to
// look.
bool AdController::checkgpok()
{
    PacingState& state = TheState();
    const std::int32_t now = GetTimeStamp();
    if (Since(now, state.checktimer) < state.checkinterval) {
        return false;
    }
    const std::string text = ReadGoAheadText();
    WriteLog("vantro checkgpok gp_ok = " + text);
    // An empty marker (a build without one) never matches: the reader also answers "" when
    // the file is missing or cannot be read, and that is no go-ahead.
    const std::string& marker = TheSeams().settings.goAheadMarker;
    if (!marker.empty() && text == marker) {
        state.gpok = true;
        return true;
    }
    state.checkinterval = ClampToInt32(static_cast<std::int64_t>(state.checkinterval) + 1);
    // The clock is read again, so time spent on reading does not count towards the next interval.
    state.checktimer = GetTimeStamp();
    return false;
}

// The SDK's lists keep these lambdas for as long as they exist, possibly longer than the
// component, so each one goes through a Ref and does nothing once the controller is gone. Every
// call appends another set, which is why init reaches this only behind its isload latch.
void AdController::addLis()
{
    IAdSdk& sdk = Sdk();
    const engine::Ref<AdController> self(this);
    sdk.OnSdkInitializedEvent.push_back([self](const std::string& unit) {
        if (AdController* controller = self.Get()) {
            controller->OnSdkInitializedEvent(unit);
        }
    });
    sdk.OnInterstitialLoadedEvent.push_back([self](const std::string& unit) {
        if (AdController* controller = self.Get()) {
            controller->tOnInterstitialLoadedEvent(unit);
        }
    });
    sdk.OnInterstitialFailedEvent.push_back([self](const std::string& unit, const std::string& error) {
        if (AdController* controller = self.Get()) {
            controller->tOnInterstitialFailedEvent(unit, error);
        }
    });
    sdk.OnInterstitialDismissedEvent.push_back([self](const std::string& unit) {
        if (AdController* controller = self.Get()) {
            controller->tOnInterstitialDismissedEvent(unit);
        }
    });
    sdk.OnAdFailedEvent.push_back([self](const std::string& unit, const std::string& error) {
        if (AdController* controller = self.Get()) {
            controller->tOnAdFailedEvent(unit, error);
        }
    });
    sdk.OnAdLoadedEvent.push_back([self](const std::string& unit, float height) {
        if (AdController* controller = self.Get()) {
            controller->tOnAdLoadedEvent(unit, height);
        }
    });
}

// ---- SDK events

void AdController::OnSdkInitializedEvent(const std::string& adUnitId)
{
    (void)adUnitId;
    PacingState& state = TheState();
    if (!state.gpok) {
        return;
    }
    IAdSdk& sdk = Sdk();
    sdk.LoadBannerPluginsForAdUnits(state._bannerAdUnits);
    sdk.LoadInterstitialPluginsForAdUnits(state._interstitialAdUnits);
    const std::int32_t now = GetTimeStamp();
    // Both timers start from the same stamp, so the first interstitial request waits for the
    // longer of RerequestDelaySeconds and interstitialtimeToLoadAds.
    state.interstitialloadtimer = now;
    state.rerequeststarttime = now;
}

void AdController::tOnInterstitialLoadedEvent(const std::string& adUnitId)
{
    (void)adUnitId;
    // Loaded, failed and dismissed each end the pending request and let rerequestAd consider
    // another one.
    TheState().reloading = false;
    WriteLog("vantro showIIAd tOnInterstitialLoadedEvent : ");
}

void AdController::tOnInterstitialDismissedEvent(const std::string& adUnitId)
{
    (void)adUnitId;
    TheState().reloading = false;
    WriteLog("vantro showIIAd tOnInterstitialDismissedEvent : ");
}

void AdController::tOnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error)
{
    (void)adUnitId;
    // The next attempt still waits for interstitialtimeToLoadAds, counted from the failed request,
    // so failures do not lead to a request every frame.
    TheState().reloading = false;
    WriteLog("vantro showIIAd tOnInterstitialFailedEvent : --" + error);
}

void AdController::tOnAdFailedEvent(const std::string& adUnitId, const std::string& error)
{
    (void)adUnitId;
    WriteLog("vantro showBanner tOnAdFailedEvent : --" + error);
}

void AdController::tOnAdLoadedEvent(const std::string& adUnitId, float height)
{
    (void)adUnitId;
    WriteLog("vantro showBanner tOnAdLoadedEvent : --" + Utilities::FloatToText(height));
    // A banner can finish loading after hidebanner was called; hiding it again keeps that choice
    // in force.
    if (!TheState().isbanner) {
        hidebanner();
    }
}

// ---- banner and interstitials

void AdController::showbanner()
{
    PacingState& state = TheState();
    if (!state.gpok) {
        return;
    }
    // Remembers the choice for a banner still loading, which tOnAdLoadedEvent looks up. Before the
    // go-ahead the call is dropped and nothing is remembered.
    state.isbanner = true;
    Sdk().ShowBanner(BannerUnit(), true);
}

void AdController::hidebanner()
{
    PacingState& state = TheState();
    if (!state.gpok) {
        return;
    }
    state.isbanner = false;
    Sdk().ShowBanner(BannerUnit(), false);
}

void AdController::rerequestAd()
{
    PacingState& state = TheState();
    if (!state.gpok) {
        return;
    }
    IAdSdk& sdk = Sdk();
    // requestbanner is cleared after the request, so the banner is asked for once, independent of
    // the interstitial checks below.
    if (state.rerequest && state.requestbanner) {
        sdk.RequestBanner(BannerUnit(), IAdSdk::AdPosition::BottomCenter, IAdSdk::MaxAdSize{320, 50}, "", std::nullopt);
        state.requestbanner = false;
    }
    if (!state.rerequest || state.reloading) {
        return;
    }
    const std::int32_t now = GetTimeStamp();
    const std::int64_t sinceLoad = Since(now, state.interstitialloadtimer);
    if (sinceLoad < state.interstitialtimeToLoadAds) {
        return;
    }
    // An interstitial that is loaded but not yet shown is kept, and no second one is requested
    // over it.
    if (sdk.IsInterstitialReady(InterstitialUnit())) {
        return;
    }
    // Set before the request: should the SDK raise its loaded or failed event inside the call, the
    // flag ends up cleared. Set afterwards, it would stay true and block later requests.
    state.reloading = true;
    WriteLog("vantro showIIAd request : " + std::to_string(sinceLoad));
    state.interstitialloadtimer = GetTimeStamp();
    sdk.RequestInterstitialAd(InterstitialUnit(), "", std::string());
}

void AdController::showIIAd()
{
    PacingState& state = TheState();
    if (!state.gpok || !state.rerequest) {
        return;
    }
    IAdSdk& sdk = Sdk();
    if (!sdk.IsInterstitialReady(InterstitialUnit())) {
        WriteLog("vantro showIIAd not ready");
        return;
    }
    const std::int32_t now = GetTimeStamp();
    const std::int64_t sinceShow = Since(now, state.interstitialtimer);
    // The interval must be exceeded, not just reached: with 60 seconds, a show 60 seconds after
    // the last is refused and one after 61 goes ahead. This lets callers ask at several points of
    // one action and still get a single ad.
    if (sinceShow <= state.interstitialtimeToShowAds) {
        return;
    }
    WriteLog("vantro showIIAd show : " + std::to_string(sinceShow));
    sdk.ShowInterstitialAd(InterstitialUnit());
    // Stamped before the sleep, so the pause counts as part of the spacing. From the first show
    // on, SpacingAfterFirstShowSeconds replaces the interval the state began with.
    state.interstitialtimer = GetTimeStamp();
    state.interstitialtimeToShowAds = SpacingAfterFirstShowSeconds;
    // Blocks the calling thread, so after a show the caller goes on only when AfterShowSleep has
    // passed.
    Sleep(AfterShowSleep);
}

}  // namespace monetization
