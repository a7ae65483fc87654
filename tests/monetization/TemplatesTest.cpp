/*
 * Plays the built not-enough-currency popup and the ads object in a test world, using taps and
 * stepped time. In the popup tests a refused TrySpend opens the popup, and a tap on the reward or
 * close button ends it; the checks then read the balance, the labels and the popup state. The ad
 * tests build the ads object with and without the simulated SDK. AdController and CurrencyManager
 * keep state at class level that would carry over between tests, so it is reset before the objects
 * that use it are built.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "monetization/AdController.h"
#include "monetization/CurrencyManager.h"
#include "monetization/NotEnoughCurrencyPopup.h"
#include "monetization/SimulatedAdSdk.h"
#include "scene/AdViewsTemplate.h"
#include "scene/NotEnoughCurrencyPopupTemplate.h"
#include "services/SaveManager.h"
#include "support/GameWorld.h"
#include "ui/DisabledButtonFade.h"
#include "ui/PopupManager.h"
#include "ui/PopupRecords.h"

using namespace monetization;
using namespace scene;
using namespace services;
using namespace ui;

namespace {

using engine::SceneObject;

// The shipped not-enough popup wired as the scene builder does it, played through taps.
struct HintsPopupWorld : testsupport::GameWorld {
    // Both pointers refer to components of objects handed over to the scene, so they are valid
    // only while this world lives.
    CurrencyManager* currencies = nullptr;
    NotEnoughCurrencyPopup* popup = nullptr;

    HintsPopupWorld()
    {
        CurrencyManager::ResetClassState();
        AdController::ResetClassState();
        AddManager<SaveManager>();
        SceneObject* popupObject = Scene().Add(BuildNotEnoughCurrencyPopup(), &Canvas());
        popup = popupObject->GetComponent<NotEnoughCurrencyPopup>();
        PopupRecord record;
        record.animType = Popup::AnimType::Zoom;
        record.animCurve = DefaultPopupZoomCurve();
        // The record puts its animation settings on the popup before anything can show it.
        record.ApplyTo(*popup);

        auto popupManager = SceneObject::Create("PopupManager");
        // This id has to equal notEnoughPopupId below, since that is how the currency manager's
        // refusal leads to this popup.
        popupManager->AddComponent<PopupManager>()->popupInfos.push_back({"not_enough_hints", popup});
        Scene().Add(std::move(popupManager), &Managers());

        auto currencyObject = SceneObject::Create("CurrencyManager");
        currencies = currencyObject->AddComponent<CurrencyManager>();
        currencies->notEnoughPopupId = "not_enough_hints";
        // The balance starts at 1, so the first spend of one hint succeeds and the second is
        // refused. The two flags turn on the popup and its reward button.
        currencies->currencyInfos = {{"hints", 1, true, "Out of hints", "Take one", true}};
        currencies->RewardAdButton = popup->rewardAdButton->GetComponent<engine::Button>();
        Scene().Add(std::move(currencyObject), &Managers());
        // Gives the new objects one frame before a test acts on them.
        Step();
    }
    // A derived destructor body runs before the base is torn down, so the controller's class state
    // is cleared while the world still exists.
    ~HintsPopupWorld() { AdController::ResetClassState(); }

    // The result of the search is dereferenced at once, so the path must name an existing object
    // under Panel.
    SceneObject& Find(const std::string& path) { return *Canvas().Find("not_enough_hints/Panel/" + path); }
    std::string TextOf(const std::string& path) { return Find(path).GetComponent<engine::Text>()->GetText(); }
};

TEST(NotEnoughCurrencyPopupTemplate, OpensWithTheTextsAndTheRewardTapGivesOneHint)
{
    HintsPopupWorld world;
    // This takes the balance from 1 to 0; the next call finds nothing to spend and opens the
    // popup.
    ASSERT_TRUE(world.currencies->TrySpend("hints", 1));
    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    world.RunFor(1.0f);
    ASSERT_EQ(world.popup->CurrentState(), Popup::State::Shown);
    EXPECT_EQ(world.TextOf("Title"), "Out of hints");
    EXPECT_EQ(world.TextOf("Message"), "Take one");
    EXPECT_EQ(world.TextOf("Buttons/Reward/Label"), "GET +1 HINT");
    EXPECT_EQ(world.TextOf("Badge/Count"), "0");

    world.Tap(world.Find("Buttons/Reward"));
    // The hint and the badge are both updated by the tap itself, before any more time runs. The
    // popup then closes on its own.
    EXPECT_EQ(world.currencies->GetAmount("hints"), 1);
    EXPECT_EQ(world.TextOf("Badge/Count"), "1");
    world.RunFor(1.0f);
    EXPECT_EQ(world.popup->CurrentState(), Popup::State::Hidden);
}

TEST(NotEnoughCurrencyPopupTemplate, NotNowCancelsWithoutAReward)
{
    HintsPopupWorld world;
    // Giving a negative amount takes hints away, here from 1 to 0.
    world.currencies->Give("hints", -1);
    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    world.RunFor(1.0f);
    world.Tap(world.Find("Close"));
    // No time has run since the tap, so the popup is still playing its closing animation, although
    // the manager has already dropped it from the active list.
    EXPECT_EQ(world.popup->CurrentState(), Popup::State::Hidding);
    EXPECT_EQ(world.currencies->GetAmount("hints"), 0);
    EXPECT_TRUE(PopupManager::Instance()->ActivePopups().empty());
}

// During the cooldown the free-hint button is switched off and must look it; it opens in
// the right look rather than fading into it with the popup.
TEST(NotEnoughCurrencyPopupTemplate, TheRewardButtonLooksSwitchedOffDuringTheCooldown)
{
    HintsPopupWorld world;
    SceneObject& reward = world.Find("Buttons/Reward");
    // A button without a CanvasGroup of its own counts as fully opaque.
    const auto alpha = [&reward] {
        const auto* own = reward.GetComponent<engine::CanvasGroup>();
        return own ? own->Alpha() : 1.0f;
    };
    const auto openPopup = [&world] {
        // Asking for 2 is refused with the balance of 1 at the first use and 0 at the second, so
        // the popup opens without costing a hint.
        EXPECT_FALSE(world.currencies->TrySpend("hints", 2));
        world.RunFor(1.0f);
    };

    openPopup();
    EXPECT_EQ(world.TextOf("Buttons/Reward/Label"), "GET +1 HINT");
    EXPECT_EQ(alpha(), 1.0f);
    world.Tap(reward);
    world.RunFor(1.0f);

    // The reward raised the balance from 1 to 2, so taking 2 leaves 0 and the next spend fails.
    world.currencies->Give("hints", -2);
    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    // A single step, so the button is inspected as the popup starts to open. The same alpha is
    // checked again a second later, which rules out a fade in between.
    world.Step();
    EXPECT_EQ(world.TextOf("Buttons/Reward/Label"), "ONCE A MINITE");
    EXPECT_FALSE(reward.GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(alpha(), DisabledButtonFade::DisabledAlpha);
    world.RunFor(1.0f);
    EXPECT_EQ(alpha(), DisabledButtonFade::DisabledAlpha);
    world.Tap(world.Find("Close"));

    // 122 steps of half a second, long enough for the cooldown to end.
    world.RunFor(61.0f, 0.5f);
    openPopup();
    EXPECT_EQ(world.TextOf("Buttons/Reward/Label"), "GET +1 HINT");
    EXPECT_EQ(alpha(), 1.0f);
}

TEST(AdViewsTemplate, SimulatedSdkShowsTheBannerAndAnInterstitialThePlayerCloses)
{
    testsupport::GameWorld world;
    AdController::ResetClassState();
    AdController::SetBuildSettings({"0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210", "", "ok"});
    testsupport::WriteFile(world.DataFolder() / "c3.txt", "ok");
    AdSettings settings;
    settings.simulatedSdk.initDelay = 0.5f;
    SceneObject* ads = world.Scene().Add(BuildAdsObject(settings, AdSdkChoice::Simulated), &world.Canvas());
    auto* sdk = ads->GetComponent<SimulatedAdSdk>();
    ASSERT_NE(sdk, nullptr);
    // Building the ads object is enough to make its SDK the one AdController uses.
    EXPECT_EQ(&AdController::Sdk(), sdk);
    EXPECT_FALSE(ads->Find("Banner")->ActiveSelf());
    EXPECT_FALSE(ads->Find("Interstitial")->ActiveSelf());

    // 60 half-second steps cover the 0.5 second start delay and the loading of both ads.
    world.RunFor(30.0f, 0.5f);
    EXPECT_TRUE(ads->Find("Banner")->ActiveSelf());
    ASSERT_TRUE(sdk->IsInterstitialReady("fedcba9876543210fedcba9876543210"));
    // The replacement returns at once, so a wait inside the controller does not hold up the test.
    // It has to be in place before the interstitial is shown.
    AdController::SetSleep([](std::chrono::milliseconds) {});
    AdController::showIIAd();
    EXPECT_TRUE(ads->Find("Interstitial")->ActiveSelf());
    world.Tap(*ads->Find("Interstitial/Card/Close"));
    EXPECT_FALSE(ads->Find("Interstitial")->ActiveSelf());
    EXPECT_FALSE(AdController::State().reloading);
    // The plain GameWorld does not have the popup fixture's destructor, so the test clears the
    // build settings and the sleep function itself.
    AdController::ResetClassState();
}

TEST(AdViewsTemplate, WithoutAnSdkOnlyTheControllerIsThere)
{
    AdController::ResetClassState();
    // The object is never added to a scene; its components and children can be checked as soon as
    // it is built.
    const auto ads = BuildAdsObject(AdSettings{}, AdSdkChoice::Absent);
    EXPECT_NE(ads->GetComponent<AdController>(), nullptr);
    EXPECT_EQ(ads->GetComponent<SimulatedAdSdk>(), nullptr);
    EXPECT_EQ(ads->ChildCount(), 0u);
}

}  // namespace
