/*
 * Plays out ad loading on a timer: a request queues an action with a delay, Update counts the
 * delays down and runs what is due, and the action changes the flags and raises the matching
 * event. A load can succeed only after initialisation has finished and its ad unit has been
 * registered through the matching plugin call; otherwise it raises a failure event. Banner and
 * interstitial keep separate state, which the views merely mirror, so the views may be absent.
 */
#include "monetization/SimulatedAdSdk.h"

#include <algorithm>
#include <utility>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "monetization/AdController.h"

namespace monetization {

void SimulatedAdSdk::Awake()
{
    AdController::SetSdk(this);
}

void SimulatedAdSdk::SetViews(engine::SceneObject* bannerView, engine::SceneObject* interstitialView)
{
    banner = bannerView;
    interstitial = interstitialView;
    // The current flags are pushed to the new views, so views attached while an ad is up show it
    // at once.
    SetBannerVisible(bannerVisible);
    if (engine::SceneObject* panel = interstitial.Get()) {
        panel->SetActive(interstitialShowing);
    }
}

void SimulatedAdSdk::FailNextInterstitialLoads(int count, std::string error)
{
    failuresLeft = std::max(0, count);
    failureText = std::move(error);
}

void SimulatedAdSdk::InitializeSdk()
{
    if (initializing || initialized) {
        return;
    }
    initializing = true;
    After(settings.initDelay, [this] {
        initializing = false;
        initialized = true;
        Raise(OnSdkInitializedEvent, std::string());
    });
}

void SimulatedAdSdk::LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnits)
{
    bannerUnits = adUnits;
}

void SimulatedAdSdk::LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnits)
{
    interstitialUnits = adUnits;
}

void SimulatedAdSdk::RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize maxSize,
                                   const std::string& keywords, const std::optional<std::string>& userDataKeywords)
{
    (void)position;
    (void)maxSize;
    (void)keywords;
    (void)userDataKeywords;
    ++bannerRequests;
    // Readiness is judged when the delay ends, not at the request: with the default delays of 1
    // and 2 seconds, a banner requested right after InitializeSdk finds the SDK initialised a
    // second earlier.
    After(settings.loadDelay, [this, adUnitId] {
        if (!initialized || !Has(bannerUnits, adUnitId)) {
            Raise(OnAdFailedEvent, adUnitId, std::string("Ad unit not loaded"));
            return;
        }
        bannerUnit = adUnitId;
        bannerLoaded = true;
        // Shown before the event goes out, so a listener that calls ShowBanner with false has the
        // last word.
        SetBannerVisible(true);
        Raise(OnAdLoadedEvent, adUnitId, settings.reportedBannerHeight);
    });
}

void SimulatedAdSdk::ShowBanner(const std::string& adUnitId, bool shown)
{
    if (bannerLoaded && adUnitId == bannerUnit) {
        SetBannerVisible(shown);
    }
}

void SimulatedAdSdk::RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords,
                                           const std::optional<std::string>& userDataKeywords)
{
    (void)keywords;
    (void)userDataKeywords;
    ++interstitialRequests;
    // One load slot and one ready flag serve all ad units; a repeat request is counted but starts
    // nothing and raises no event of its own.
    if (interstitialLoading || interstitialReady) {
        return;
    }
    interstitialLoading = true;
    After(settings.loadDelay, [this, adUnitId] { FinishInterstitialLoad(adUnitId); });
}

void SimulatedAdSdk::FinishInterstitialLoad(const std::string& adUnitId)
{
    // Cleared before any event, so a listener can request the next load from inside the failure
    // event.
    interstitialLoading = false;
    if (!initialized || !Has(interstitialUnits, adUnitId)) {
        Raise(OnInterstitialFailedEvent, adUnitId, std::string("Ad unit not loaded"));
        return;
    }
    if (failuresLeft > 0) {
        --failuresLeft;
        Raise(OnInterstitialFailedEvent, adUnitId, failureText);
        return;
    }
    interstitialReady = true;
    Raise(OnInterstitialLoadedEvent, adUnitId);
}

bool SimulatedAdSdk::IsInterstitialReady(const std::string& adUnitId) const
{
    return interstitialReady && Has(interstitialUnits, adUnitId);
}

void SimulatedAdSdk::ShowInterstitialAd(const std::string& adUnitId)
{
    if (!IsInterstitialReady(adUnitId) || interstitialShowing) {
        return;
    }
    // Using up the ready flag here lets the next interstitial load while this one is still on
    // screen.
    interstitialReady = false;
    interstitialShowing = true;
    shownInterstitialUnit = adUnitId;
    ++interstitialShows;
    if (engine::SceneObject* panel = interstitial.Get()) {
        panel->SetActive(true);
    }
}

void SimulatedAdSdk::CloseInterstitial()
{
    if (!interstitialShowing) {
        return;
    }
    interstitialShowing = false;
    if (engine::SceneObject* panel = interstitial.Get()) {
        panel->SetActive(false);
    }
    Raise(OnInterstitialDismissedEvent, shownInterstitialUnit);
}

void SimulatedAdSdk::Update(float deltaSeconds)
{
    if (pending.empty()) {
        return;
    }
    for (Pending& entry : pending) {
        entry.remaining -= deltaSeconds;
    }
    // Take the due actions out first: an action may schedule more.
    std::vector<Pending> due;
    // The stable split keeps due actions in the order they were scheduled, not by deadline: with
    // 0.5 and 0.2 seconds left in that order, a 1-second frame runs the 0.5 one first.
    const auto firstLater = std::stable_partition(pending.begin(), pending.end(),
                                                  [](const Pending& entry) { return entry.remaining <= 0.0f; });
    due.assign(std::make_move_iterator(pending.begin()), std::make_move_iterator(firstLater));
    pending.erase(pending.begin(), firstLater);
    for (Pending& entry : due) {
        entry.action();
    }
    // Delays count real frames: keep them coming while something waits.
    if (!pending.empty()) {
        if (engine::Scene* scene = GetScene()) {
            scene->RequestFrame();
        }
    }
}

void SimulatedAdSdk::After(float seconds, std::function<void()> action)
{
    // Even a zero delay waits for an Update, so a request returns before its events are raised.
    pending.push_back({std::max(0.0f, seconds), std::move(action)});
    if (engine::Scene* scene = GetScene()) {
        scene->RequestFrame();
    }
}

void SimulatedAdSdk::SetBannerVisible(bool visible)
{
    bannerVisible = visible;
    if (engine::SceneObject* strip = banner.Get()) {
        strip->SetActive(visible);
    }
}

bool SimulatedAdSdk::Has(const std::vector<std::string>& units, const std::string& unit)
{
    return std::find(units.begin(), units.end(), unit) != units.end();
}

}  // namespace monetization
