/*
 * Checks an ad controller's start, pacing and banner handling against a scripted reader and a
 * simulated SDK, with time moved by hand in scene frames. The world fixture resets the
 * controller's class-wide state, installs settings, sleep hook, reader and SDK, and adds the
 * controller last, so everything is in place before its first frame. Tests step whole seconds,
 * call the static operations and judge the result by the controller's state, the SDK's counters
 * and the log. The order under test is go-ahead, SDK start, requesting enabled, first request,
 * then spaced shows.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "monetization/AdController.h"
#include "monetization/DesktopAndroidBridge.h"
#include "monetization/IAndroidBridge.h"
#include "monetization/SimulatedAdSdk.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

using namespace core;
using namespace monetization;

namespace {

using engine::SceneObject;

// Stand-in ids of the right form; no real ad unit.
const AdBuildSettings TestSettings{"0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210",
                                   "test.Reader", "go-ahead"};

// A reader that answers a fixed text and notes the time stamp of every question.
class ScriptedBridge final : public IAndroidBridge {
public:
    explicit ScriptedBridge(std::string answer) : answer(std::move(answer)) {}
    std::string answer;
    // Filled at creation of a reader object, while askedAt is filled per question, so the two may
    // differ in length.
    std::vector<std::string> classNames;
    std::vector<std::int32_t> askedAt;

    std::unique_ptr<IAndroidObject> CreateObject(const std::string& className) override
    {
        classNames.push_back(className);
        // The reader keeps a reference to this bridge. AdWorld holds the bridge in a shared_ptr,
        // so it is still there for tests to inspect after the controller has asked.
        return std::make_unique<Reader>(*this);
    }

private:
    struct Reader final : IAndroidObject {
        explicit Reader(ScriptedBridge& bridge) : bridge(bridge) {}
        std::optional<std::string> CallText(const std::string& method, const std::string& argument) override
        {
            // A wrong method or file name fails the running test, but EXPECT does not return, so
            // the question is still noted and answered.
            EXPECT_EQ(method, "rfile");
            EXPECT_EQ(argument, "c3.txt");
            // Uses the controller's own clock, so the differences between entries are the
            // controller's waiting times in seconds.
            bridge.askedAt.push_back(AdController::GetTimeStamp());
            return bridge.answer;
        }
        ScriptedBridge& bridge;
    };
};

// A scene with the controller and (optionally) the simulated SDK; frames of whole seconds,
// so the controller's second stamps and the SDK's delays line up exactly.
struct AdWorld : testsupport::GameWorld {
    // Stays null when the world is built without an SDK; RequestStamps and RunUntilAdReady
    // dereference it and need a world that has one.
    SimulatedAdSdk* sdk = nullptr;
    AdController* controller = nullptr;
    std::shared_ptr<ScriptedBridge> bridge;
    // The hook records each requested wait and returns at once, so waits cost no test time and can
    // be compared as a list.
    std::vector<std::chrono::milliseconds> sleeps;

    // The default answer equals the marker in TestSettings, so a plain AdWorld gets its go-ahead.
    // Any other answer keeps ads off.
    explicit AdWorld(bool withSdk = true, const std::string& answer = "go-ahead")
    {
        AdController::ResetClassState();
        AdController::SetBuildSettings(TestSettings);
        AdController::SetSleep([this](std::chrono::milliseconds duration) { sleeps.push_back(duration); });
        bridge = std::make_shared<ScriptedBridge>(answer);
        AdController::SetAndroidBridge(bridge);
        if (withSdk) {
            sdk = Managers().CreateChild("AdSdk")->AddComponent<SimulatedAdSdk>();
            // The 50 comes back in the banner's load message as "--50", which the banner test
            // looks for.
            sdk->Configure({1.0f, 2.0f, 50.0f, false});
            AdController::SetSdk(sdk);
        }
        controller = AddManager<AdController>();
    }
    // The sleep hook captures this world by pointer, so the class state is reset before the world
    // is gone.
    ~AdWorld() { AdController::ResetClassState(); }

    std::int32_t Now() const { return AdController::GetTimeStamp(); }
    void Seconds(int count)
    {
        for (int i = 0; i < count; ++i) {
            Step(1.0f);
        }
    }
    // Steps whole seconds until the condition holds; false after `limit` seconds.
    template <typename Condition>
    bool Until(Condition condition, int limit = 400)
    {
        // The condition is tested before each step, so one that already holds costs no time, and
        // the loop stops in the first frame where it becomes true. That makes the stamps read
        // afterwards exact to the second.
        for (int i = 0; i < limit && !condition(); ++i) {
            Step(1.0f);
        }
        // Asked once more after the loop, so a condition met by the very last step still counts.
        // Conditions should therefore have no side effects.
        return condition();
    }
    // Steps `count` seconds and returns the stamps of the frames in which the SDK got a new
    // interstitial request.
    std::vector<std::int32_t> RequestStamps(int count)
    {
        std::vector<std::int32_t> stamps;
        for (int i = 0; i < count; ++i) {
            // Comparing the counter around one step ties a request to its frame. Several requests
            // in one frame would give a single stamp.
            const int before = sdk->InterstitialRequests();
            Step(1.0f);
            if (sdk->InterstitialRequests() != before) {
                stamps.push_back(Now());
            }
        }
        return stamps;
    }
    // From a fresh start to a loaded interstitial with requesting enabled.
    void RunUntilAdReady()
    {
        // A failed ASSERT leaves only this helper, not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(Until([&] { return sdk->IsInterstitialReady(TestSettings.interstitialAdUnit); }));
        ASSERT_TRUE(AdController::State().rerequest);
    }
};

// Turns n stamps into n - 1 differences, for example {5, 6, 8} into {1, 2}. Starting at index 1
// makes an empty or single-entry list give an empty result.
std::vector<std::int32_t> Gaps(const std::vector<std::int32_t>& stamps)
{
    std::vector<std::int32_t> gaps;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        gaps.push_back(stamps[i] - stamps[i - 1]);
    }
    return gaps;
}

TEST(AdControllerTimeStamp, CountsLocalSecondsAndFollowsTheSceneClock)
{
    // A bare GameWorld is enough: the stamp is class-wide and needs no controller in the scene.
    testsupport::GameWorld world;
    AdController::ResetClassState();
    const std::int32_t start = AdController::GetTimeStamp();
    // 2024-01-01 00:00:00 UTC in local time is within a day of that instant.
    EXPECT_NEAR(static_cast<double>(start), 1704067200.0, 14.0 * 3600.0);
    world.Step(1.5f);
    world.Step(1.0f);
    EXPECT_EQ(AdController::GetTimeStamp(), start + 2);  // 2.5 s, the fraction cut off

    // A source set by hand replaces the scene clock completely; the reset below keeps the fixed 42
    // from reaching the next test.
    AdController::SetTimeStampSource([] { return 42; });
    EXPECT_EQ(AdController::GetTimeStamp(), 42);
    AdController::ResetClassState();
}

TEST(AdControllerGoAhead, ChecksBackOffByOneMoreSecondEachTimeAndAdsNeverStart)
{
    AdWorld world(true, "not the marker");
    // Six checks with gaps of 1 to 5 s span 15 s and fit into 16 frames. A seventh would come 6 s
    // later and does not.
    world.Seconds(16);
    EXPECT_EQ(Gaps(world.bridge->askedAt), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(world.bridge->classNames.front(), "test.Reader");
    EXPECT_FALSE(AdController::State().gpok);
    EXPECT_EQ(AdController::State().isload, 0);
    EXPECT_FALSE(world.sdk->IsSdkInitialized());

    // Without the go-ahead the public operations do nothing.
    AdController::showbanner();
    AdController::showIIAd();
    // Neither counter can be negative, so a sum of 0 proves that both are 0.
    EXPECT_EQ(world.sdk->BannerRequests() + world.sdk->InterstitialShows(), 0);
}

TEST(AdControllerGoAhead, ReaderTextIsLoggedAndTheMarkerMustMatchExactly)
{
    struct Case {
        std::string answer;
        bool goAhead;
    };
    // A trailing line break and a change of case both count as a mismatch: the answer is neither
    // trimmed nor folded before the comparison.
    const Case cases[] = {{"go-ahead", true}, {"go-ahead\n", false}, {"GO-AHEAD", false}, {"", false}};
    for (const Case& c : cases) {
        // Made before the world, so that messages from the world's construction are caught as
        // well.
        CapturingLogSink log;
        AdWorld world(true, c.answer);
        world.Step(1.0f);
        EXPECT_EQ(AdController::State().gpok, c.goAhead) << c.answer;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "vantro checkgpok gp_ok = " + c.answer)) << log.Text();
    }
}

TEST(AdControllerGoAhead, BuildWithoutMarkerNeverStartsEvenWhenTheReaderAnswersNothing)
{
    // The reader's answer and the cleared marker are equal here, yet gpok has to stay false.
    // Equality alone must not be enough to start ads.
    AdWorld world(true, "");
    AdBuildSettings settings = TestSettings;
    settings.goAheadMarker.clear();
    // Replacing the settings after construction still works because no frame has run yet.
    AdController::SetBuildSettings(settings);
    world.Seconds(5);
    EXPECT_FALSE(AdController::State().gpok);
}

TEST(AdControllerGoAhead, DesktopReaderReturnsTheFileTextOrNothing)
{
    testsupport::TempFolder folder;
    DesktopAndroidBridge bridge(folder.Path());
    const auto read = [&](const std::string& name) {
        return bridge.CreateObject("any.Class")->CallText("rfile", name);
    };
    // An absent file reads as empty text, whereas an unknown method, at the end of this test,
    // gives no value at all. Callers can tell the two apart.
    EXPECT_EQ(read("c3.txt"), std::string());
    testsupport::WriteFile(folder / "c3.txt", "marker");
    EXPECT_EQ(read("c3.txt"), std::string("marker"));
    EXPECT_EQ(read("../c3.txt"), std::string());
    EXPECT_EQ(bridge.CreateObject("any.Class")->CallText("other", "c3.txt"), std::nullopt);
}

TEST(AdControllerGoAhead, DefaultReaderLooksInThePersistentDataFolder)
{
    AdWorld world;
    // A null bridge selects the default reader, which looks in the world's data folder.
    AdController::SetAndroidBridge(nullptr);
    world.Seconds(1);
    EXPECT_FALSE(AdController::State().gpok);
    testsupport::WriteFile(world.DataFolder() / "c3.txt", "go-ahead");
    // The check after the first one comes 1 s later, so three more seconds are enough to find the
    // new file.
    world.Seconds(3);
    EXPECT_TRUE(AdController::State().gpok);
}

TEST(AdControllerStart, AbsentSdkWaitsBoundedOnceAndLeavesAdsOffSilently)
{
    CapturingLogSink log;
    AdWorld world(false);
    world.Seconds(30);
    // 22 waits of 100 ms make 2.2 s. The list is compared after 30 s of frames, so it also shows
    // that the wait is not repeated later.
    EXPECT_EQ(world.sleeps, std::vector<std::chrono::milliseconds>(22, std::chrono::milliseconds(100)));
    // isload leaves 0 once the go-ahead is given, even with no SDK to load. Compare the refused
    // go-ahead above, where it stays 0.
    EXPECT_EQ(AdController::State().isload, 1);
    EXPECT_FALSE(AdController::State().rerequest);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << log.Text();
}

TEST(AdControllerStart, MalformedAdUnitIdsKeepTheSdkOff)
{
    CapturingLogSink log;
    AdWorld world;
    AdBuildSettings settings = TestSettings;
    // One space in the middle is enough to reject the id, and one bad id keeps the whole SDK off,
    // not just the banner.
    settings.bannerAdUnit = "0123456789abcdef 0123456789abcdef";  // white space
    AdController::SetBuildSettings(settings);
    world.Seconds(10);
    EXPECT_FALSE(world.sdk->IsSdkInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ad-unit ids must each be set, without white space")) << log.Text();
}

TEST(AdControllerPacing, RequestingStartsSixSecondsAfterTheSdkIsReady)
{
    CapturingLogSink log;
    AdWorld world;
    // A non-zero rerequeststarttime marks the moment the SDK became ready; the pacing below is
    // measured from it.
    ASSERT_TRUE(world.Until([&] { return AdController::State().rerequeststarttime != 0; }));
    const std::int32_t ready = AdController::State().rerequeststarttime;
    EXPECT_EQ(AdController::State().interstitialloadtimer, ready);

    world.Seconds(4);
    // Drops the start-up messages, so that the zero count below speaks for showIIAd alone.
    log.Clear();
    AdController::showIIAd();  // before requesting is enabled: nothing, not even a log line
    EXPECT_EQ(log.Count(), 0u) << log.Text();
    EXPECT_FALSE(AdController::State().rerequest);

    ASSERT_TRUE(world.Until([&] { return AdController::State().rerequest; }));
    // Exact because Until stops in the first frame with rerequest set, and frames are whole
    // seconds.
    EXPECT_EQ(world.Now() - ready, 6);
    EXPECT_EQ(world.sdk->BannerRequests(), 1);
    world.Seconds(60);
    EXPECT_EQ(world.sdk->BannerRequests(), 1);  // once per run
}

TEST(AdControllerPacing, FirstInterstitialShowsAsSoonAsOneIsReady)
{
    CapturingLogSink log;
    AdWorld world;
    ASSERT_TRUE(world.Until([&] { return AdController::State().rerequest; }));
    // Requesting is enabled 6 s after the SDK is ready but the first request comes at 20 s, so no
    // ad can be loaded yet. This time the refusal is logged.
    AdController::showIIAd();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "vantro showIIAd not ready")) << log.Text();

    // The first request waits out 20 s from the SDK's start.
    const std::vector<std::int32_t> requests = world.RequestStamps(25);
    // The 25 frames cover seconds 7 to 31 after the SDK is ready, so the request at 20 s falls
    // inside them.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0] - AdController::State().rerequeststarttime, 20);
    world.RunUntilAdReady();

    AdController::showIIAd();
    EXPECT_EQ(world.sdk->InterstitialShows(), 1);
    EXPECT_TRUE(world.sdk->IsInterstitialShowing());
    // The first show needs no waiting time; showing it raises the threshold to 180 s and stamps
    // the start of that interval.
    EXPECT_EQ(AdController::State().interstitialtimeToShowAds, 180);
    EXPECT_EQ(AdController::State().interstitialtimer, world.Now());
    // The whole run has one sleep of 200 ms. With the SDK present, none of the 100 ms waits take
    // place.
    EXPECT_EQ(world.sleeps, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(200)});
}

TEST(AdControllerPacing, AfterTheFirstShowMoreThan180SecondsMustPass)
{
    AdWorld world;
    world.RunUntilAdReady();
    AdController::showIIAd();
    const std::int32_t firstShow = world.Now();
    // Closing lets the next ad be requested, which has to be loaded before the 100 s case.
    world.sdk->CloseInterstitial();

    struct Case {
        int secondsAfterFirst;
        int showsAfter;
    };
    // 100 s: silently refused; 180 s: still not "more than"; 181 s: shown.
    const Case cases[] = {{100, 1}, {180, 1}, {181, 2}};
    // The cases share one world and one clock, so their times must rise.
    for (const Case& c : cases) {
        ASSERT_TRUE(world.Until([&] { return world.Now() - firstShow >= c.secondsAfterFirst; }));
        // Rules out a missing ad as the reason for a refusal, leaving the elapsed time as the one
        // being tested.
        ASSERT_TRUE(world.sdk->IsInterstitialReady(TestSettings.interstitialAdUnit)) << c.secondsAfterFirst;
        CapturingLogSink log;
        AdController::showIIAd();
        EXPECT_EQ(world.sdk->InterstitialShows(), c.showsAfter) << c.secondsAfterFirst;
        if (c.showsAfter == 1) {
            EXPECT_EQ(log.Count(), 0u) << log.Text();
        } else {
            // The number in the message is the time since the last show, 181 s here.
            EXPECT_TRUE(log.Contains(LogLevel::Info, "vantro showIIAd show : 181")) << log.Text();
        }
    }
}

TEST(AdControllerPacing, FailedLoadIsReRequestedTwentySecondsAfterTheFailedRequest)
{
    CapturingLogSink log;
    AdWorld world;
    ASSERT_TRUE(world.Until([&] { return AdController::State().rerequest; }));
    world.sdk->FailNextInterstitialLoads(1, "no fill");
    // Starting 6 s after the SDK is ready, 50 frames reach second 56 and so hold both requests, at
    // 20 s and 40 s.
    const std::vector<std::int32_t> requests = world.RequestStamps(50);
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[1] - requests[0], 20);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "vantro showIIAd tOnInterstitialFailedEvent : --no fill")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "vantro showIIAd request : 20")) << log.Text();
    // Gives the second request time to load; the failure was ordered for one load only.
    world.Seconds(3);
    EXPECT_TRUE(world.sdk->IsInterstitialReady(TestSettings.interstitialAdUnit));
}

TEST(AdControllerPacing, NoNewRequestWhileOneIsReadyOrOutstanding)
{
    AdWorld world;
    world.RunUntilAdReady();
    const int requests = world.sdk->InterstitialRequests();
    // Far longer than the 20 s between requests, so it is the ready ad that holds back a new one,
    // not the spacing.
    world.Seconds(100);
    EXPECT_EQ(world.sdk->InterstitialRequests(), requests);
    AdController::showIIAd();
    world.sdk->CloseInterstitial();  // dismissed: the next one is asked for
    EXPECT_FALSE(AdController::State().reloading);
    // The last request is over 100 s old by now, so the 20 s spacing is already met and the new
    // one follows at once.
    world.Seconds(2);
    EXPECT_EQ(world.sdk->InterstitialRequests(), requests + 1);
}

TEST(AdControllerBanner, LoadedBannerShowsUnlessHiddenBeforeItLoaded)
{
    for (const bool hideFirst : {false, true}) {
        CapturingLogSink log;
        AdWorld world;
        ASSERT_TRUE(world.Until([&] { return AdController::State().gpok; }));
        if (hideFirst) {
            // Called after the go-ahead but before the load event, so the controller must remember
            // the wish to hide until the banner arrives.
            AdController::hidebanner();
        }
        ASSERT_TRUE(world.Until([&] { return log.Contains("tOnAdLoadedEvent"); }));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "vantro showBanner tOnAdLoadedEvent : --50")) << log.Text();
        EXPECT_EQ(world.sdk->IsBannerVisible(), !hideFirst);

        // An explicit show overrides the earlier hide, so both passes end in the same state.
        AdController::showbanner();
        EXPECT_TRUE(world.sdk->IsBannerVisible());
        AdController::hidebanner();
        EXPECT_FALSE(world.sdk->IsBannerVisible());
    }
}

TEST(AdControllerBanner, SdkGoneReadsAsAbsent)
{
    AdWorld world;
    ASSERT_TRUE(world.Until([&] { return AdController::State().rerequest; }));
    // Takes the SDK component away with its object; world.sdk must not be used after this.
    engine::Destroy(&world.sdk->Owner());
    world.Seconds(1);
    AdController::showIIAd();
    AdController::showbanner();  // no crash, nothing to talk to
    // Carries the run past 20 s after the SDK was ready, when the first interstitial request falls
    // due with no SDK to receive it.
    world.Seconds(30);
    SUCCEED();
}

}  // namespace
