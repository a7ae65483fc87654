/*
 * Exercises the currency manager together with saving, the not-enough popup, its free-hint button
 * and the amount label. The fixture builds a small scene in dependency order: save text, save
 * manager, popup, then the currency manager with its settings filled in before it joins the scene.
 * A failed spend travels from the manager through the popup manager to the popup, whose button
 * gives a hint back and starts a cooldown on a clock the test sets. The clock source and the
 * cooldown are class-wide, so they are reset for each world.
 */
#include <any>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "monetization/AdController.h"
#include "monetization/CurrencyManager.h"
#include "monetization/CurrencyText.h"
#include "monetization/NotEnoughCurrencyPopup.h"
#include "services/SaveManager.h"
#include "support/GameWorld.h"
#include "ui/PopupManager.h"

using namespace core;
using namespace monetization;
using namespace services;
using namespace ui;

namespace {

using engine::SceneObject;

const char* const Exists = "[CurrencyManager] TrySpend : The given currencyId \"{0}\" does not exist";

std::string DoesNotExist(const std::string& id)
{
    std::string text = Exists;
    // Replaces the three characters of the placeholder; the template must contain it, as the
    // result of find is not checked.
    text.replace(text.find("{0}"), 3, id);
    return text;
}

// Starts at 3 and has both flags on: a popup for a failed spend, and a reward button in it. Tests
// that need it otherwise change one flag in a copy.
CurrencyInfo Hints()
{
    return {"hints", 3, true, "Out of hints", "Claim a free hint", true};
}

// Save manager, popup manager with the not-enough popup "not_enough", and the currency
// manager with "hints" (and whatever the test adds); the clock is a number the test sets.
struct CurrencyWorld : testsupport::GameWorld {
    // Static, so the time source needs no pointer to a world. The constructor sets it back, since
    // an earlier test may have moved it on.
    inline static std::int32_t now = 1000000;

    CurrencyManager* currencies = nullptr;
    NotEnoughCurrencyPopup* popup = nullptr;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Text* caption = nullptr;
    engine::Button* rewardButton = nullptr;
    SceneObject* row = nullptr;
    std::vector<std::string> changes;

    explicit CurrencyWorld(std::vector<CurrencyInfo> infos = {Hints()}, const std::string& saveText = "")
    {
        now = 1000000;
        CurrencyManager::ResetClassState();
        AdController::ResetClassState();
        AdController::SetTimeStampSource([] { return now; });
        if (!saveText.empty()) {
            // Must come before the save manager is added, so that the text is there when saved
            // data is read.
            WriteSaveText(saveText);
        }
        AddManager<SaveManager>();
        // Has to run before the currency manager is set up, which takes rewardButton from it.
        BuildPopup();
        auto object = SceneObject::Create("CurrencyManager");
        currencies = object->AddComponent<CurrencyManager>();
        currencies->notEnoughPopupId = "not_enough";
        currencies->currencyInfos = std::move(infos);
        currencies->RewardAdButton = rewardButton;
        // The scene takes ownership of the object; the raw currencies pointer stays valid because
        // the object itself does not move.
        Scene().Add(std::move(object), &Managers());
        // Subscribed after the manager has joined the scene, so changes holds what the test does
        // and nothing from loading.
        currencies->OnCurrencyChanged.push_back([this](const std::string& id) { changes.push_back(id); });
    }
    ~CurrencyWorld() { AdController::ResetClassState(); }

    void BuildPopup()
    {
        auto managerObject = SceneObject::Create("PopupManager");
        auto* manager = managerObject->AddComponent<PopupManager>();
        SceneObject* object = Canvas().CreateChild("not_enough");
        popup = object->AddComponent<NotEnoughCurrencyPopup>();
        // No animation time, so two frames are enough to finish opening or closing.
        popup->animDuration = 0.0f;
        title = object->CreateChild("title")->AddComponent<engine::Text>();
        message = object->CreateChild("message")->AddComponent<engine::Text>();
        row = object->CreateChild("buttons");
        SceneObject* button = row->CreateChild("reward");
        button->AddComponent<engine::Image>();
        rewardButton = button->AddComponent<engine::Button>();
        // The button reaches the popup through this listener alone, so a disabled button can be
        // told apart from a handler that refuses.
        rewardButton->AddListener([this] { popup->OnRewardAdButtonClick(); });
        caption = button->CreateChild("caption")->AddComponent<engine::Text>();
        popup->titleText = title;
        popup->messageText = message;
        popup->rewardAdButtonText = caption;
        popup->rewardAdButton = button;
        popup->buttonsContainer = row;
        // Listed before the manager joins the scene, because the manager hides its listed popups
        // when it is created.
        manager->popupInfos.push_back({"not_enough", popup});
        Scene().Add(std::move(managerObject), &Managers());
    }

    // Also true while the popup is still closing, so let it settle before expecting it to be
    // closed.
    bool PopupOpen() const { return popup->CurrentState() != Popup::State::Hidden; }
    void LetPopupSettle() { Steps(2); }
};

TEST(CurrencyManager, FirstRunSpendsTheStartingAmountThenOffersTheFreeHint)
{
    CurrencyWorld world;
    // Three spends of 1 use up the starting amount exactly; reaching 0 is allowed and opens no
    // popup.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(world.currencies->TrySpend("hints", 1)) << i;
    }
    EXPECT_EQ(world.changes, (std::vector<std::string>{"hints", "hints", "hints"}));
    EXPECT_FALSE(world.PopupOpen());

    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    EXPECT_EQ(world.currencies->GetAmount("hints"), 0);
    // A refused spend reports no change: the list still holds the three successful ones.
    EXPECT_EQ(world.changes.size(), 3u);
    ASSERT_TRUE(world.PopupOpen());
    EXPECT_EQ(world.popup->CurrencyId(), "hints");
    EXPECT_EQ(world.title->GetText(), "Out of hints");
    EXPECT_EQ(world.message->GetText(), "Claim a free hint");
    EXPECT_EQ(world.caption->GetText(), "GET +1 HINT");
    EXPECT_TRUE(world.row->ActiveSelf());
    EXPECT_TRUE(world.rewardButton->Interactable());
}

TEST(CurrencyManager, FreeHintOnceAMinute)
{
    CurrencyWorld world;
    ASSERT_TRUE(world.currencies->TrySpend("hints", 3));
    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    // The popup has to finish opening before a tap is sent to its button.
    world.LetPopupSettle();
    world.Tap(world.rewardButton->Owner());
    EXPECT_EQ(world.currencies->GetAmount("hints"), 1);
    // Claiming stores the current time as the start of the cooldown.
    EXPECT_EQ(CurrencyManager::timer, CurrencyWorld::now);
    EXPECT_EQ(world.popup->CurrentState(), Popup::State::Hidding);  // closes itself
    world.LetPopupSettle();
    // Uses up the claimed hint, so the amount is 0 again and the spends in the loop below fail and
    // open the popup.
    ASSERT_TRUE(world.currencies->TrySpend("hints", 1));

    struct Case {
        int secondsAfterClaim;
        const char* caption;
        bool interactable;
    };
    // The boundary is inclusive: 59 s after the claim is too early, 60 s is enough.
    const Case cases[] = {{59, "ONCE A MINITE", false}, {60, "GET +1 HINT", true}};
    const std::int32_t claimed = CurrencyWorld::now;
    for (const Case& c : cases) {
        CurrencyWorld::now = claimed + c.secondsAfterClaim;
        EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
        ASSERT_TRUE(world.PopupOpen());
        EXPECT_EQ(world.caption->GetText(), c.caption) << c.secondsAfterClaim;
        EXPECT_EQ(world.rewardButton->Interactable(), c.interactable) << c.secondsAfterClaim;
        if (!c.interactable) {
            world.LetPopupSettle();
            world.Tap(world.rewardButton->Owner());  // the disabled button does not react
            // Calls the handler directly, past the button's disabled state, so the handler has to
            // check the cooldown itself.
            world.popup->OnRewardAdButtonClick();    // nor does a click from elsewhere
            EXPECT_EQ(world.currencies->GetAmount("hints"), 0);
            EXPECT_TRUE(world.PopupOpen());
            // The popup must be hidden before the next case. A popup that is not hidden refuses to
            // open, and the caption would stay as it was.
            world.popup->Hide(true);
            world.LetPopupSettle();
        }
    }
}

TEST(CurrencyManager, FreeHintCooldownIsForgottenAtTheNextStart)
{
    CurrencyWorld world;
    // Giving a negative amount takes 3 down to 0 without going through a spend, so no popup opens
    // here.
    world.currencies->Give("hints", -3);
    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    world.LetPopupSettle();
    world.popup->OnRewardAdButtonClick();
    world.LetPopupSettle();
    ASSERT_TRUE(world.currencies->TrySpend("hints", 1));
    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    // The clock has not moved since the claim, so the cooldown is in full force.
    EXPECT_EQ(world.caption->GetText(), "ONCE A MINITE");
    world.popup->Hide(true);
    world.LetPopupSettle();

    // The clock still stands at the time of the claim; it is the forgotten timer, not elapsed
    // time, that makes the hint free again.
    CurrencyManager::ResetClassState();  // what an application start does
    EXPECT_FALSE(world.currencies->TrySpend("hints", 1));
    EXPECT_EQ(world.caption->GetText(), "GET +1 HINT");
}

TEST(CurrencyManager, GiveFromText)
{
    struct Case {
        std::string data;
        int change;
        std::string error;
    };
    const std::string formatError = "Data format incorrect: \"{0}\", should be \"id;amount\"";
    const std::string integerError = "Amount must be an integer, given data: \"{0}\"";
    // The text as a whole and the amount are trimmed, but a space between the id and the semicolon
    // stays part of the id, so " hints ;5" asks for "hints ". An empty amount still makes two
    // parts and is an integer error, while one or three parts are a format error. 2147483648 is
    // one more than INT_MAX.
    const Case cases[] = {
        {"hints;5", 5, ""},
        {" hints;5 ", 5, ""},
        {"hints; -2 ", -2, ""},
        {"hints;+4", 4, ""},
        {"hints;abc", 0, integerError},
        {"hints;5.5", 0, integerError},
        {"hints;2147483648", 0, integerError},
        {"hints;", 0, integerError},
        {"hints5", 0, formatError},
        {"hints;5;6", 0, formatError},
        {" hints ;5", 0, DoesNotExist("hints ")},
    };
    for (const Case& c : cases) {
        CurrencyWorld world;
        // Made after the world, so that only messages from Give are counted.
        CapturingLogSink log;
        world.currencies->Give(c.data);
        // Each case starts from 3 in a new world: "hints; -2 " gives 1, and a rejected text leaves
        // 3.
        EXPECT_EQ(world.currencies->GetAmount("hints"), 3 + c.change) << c.data;
        if (c.error.empty()) {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.data << "\n" << log.Text();
            continue;
        }
        std::string expected = c.error;
        // Unknown-currency messages already have their id filled in and contain no placeholder, so
        // they pass through unchanged.
        if (const auto at = expected.find("{0}"); at != std::string::npos) {
            expected.replace(at, 3, c.data);  // the untrimmed text
        }
        // Searching backwards from position 0 can match only at the start. Parse errors lack the
        // manager's prefix and get it here, with the name of the method.
        if (c.error.rfind("[CurrencyManager]", 0) != 0) {
            expected = "[CurrencyManager] Give(string data) : " + expected;
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << c.data << "\n" << log.Text();
    }
}

TEST(CurrencyManager, UnknownCurrencyLogsAndDoesNothing)
{
    CurrencyWorld world;
    CapturingLogSink log;
    EXPECT_EQ(world.currencies->GetAmount("coins"), 0);
    EXPECT_FALSE(world.currencies->TrySpend("coins", 1));
    world.currencies->Give("coins", 5);
    // One error for each of the three calls, the plain read included.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, DoesNotExist("coins")));
    EXPECT_TRUE(world.changes.empty());
    EXPECT_FALSE(world.PopupOpen());
}

TEST(CurrencyManager, AmountsStayInTheIntRangeAndNegativeSpendsAreRefused)
{
    CurrencyWorld world;
    // 3 + INT_MAX does not fit and is held at INT_MAX instead of wrapping round.
    world.currencies->Give("hints", INT_MAX);
    EXPECT_EQ(world.currencies->GetAmount("hints"), INT_MAX);
    // INT_MAX + INT_MIN is -1; the second call would go below the range and stops at INT_MIN.
    world.currencies->Give("hints", INT_MIN);
    world.currencies->Give("hints", INT_MIN);
    EXPECT_EQ(world.currencies->GetAmount("hints"), INT_MIN);

    world.currencies->Give("hints", INT_MAX);  // back to -1
    CapturingLogSink log;
    // With -1 in hand, a cost of -5 would pass a plain "amount >= cost" test and raise the amount
    // to 4, so the sign has to be checked first.
    EXPECT_FALSE(world.currencies->TrySpend("hints", -5));
    EXPECT_EQ(world.currencies->GetAmount("hints"), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "must not be negative")) << log.Text();
}

TEST(CurrencyManager, NoPopupWhenTheCurrencyDoesNotAskForIt)
{
    CurrencyInfo quiet = Hints();
    quiet.showNotEnoughPopup = false;
    CurrencyWorld world({quiet});
    EXPECT_FALSE(world.currencies->TrySpend("hints", 4));
    EXPECT_FALSE(world.PopupOpen());
    // Asking for 4 of 3 takes nothing; there is no partial spend.
    EXPECT_EQ(world.currencies->GetAmount("hints"), 3);
}

TEST(CurrencyManager, PopupWithoutButtonRowHidesIt)
{
    CurrencyInfo noButton = Hints();
    noButton.popupHasRewardAdButton = false;
    CurrencyWorld world({noButton});
    EXPECT_FALSE(world.currencies->TrySpend("hints", 4));
    // The popup hides the row, not the button, so the button's own flag remains set.
    EXPECT_FALSE(world.row->ActiveSelf());
    EXPECT_TRUE(world.rewardButton->Owner().ActiveSelf());  // the button keeps its scene visibility
}

TEST(CurrencyManagerSave, SectionRoundTripKeepsConfiguredCurrenciesOnly)
{
    std::string saved;
    {
        // The inner scope ends the first world before the second is built, so the two never exist
        // together.
        CurrencyWorld world;
        world.currencies->Give("hints", 4);
        // Quitting writes the save text, here with 3 + 4 = 7 hints.
        world.Quit();
        saved = world.SaveText();
    }
    EXPECT_NE(saved.find("\"currency_manager\":{\"amounts\":{\"hints\":7}}"), std::string::npos) << saved;

    // "coins" is in the save but not among the configured currencies, so it is dropped on loading
    // and does not appear in the next save either.
    CurrencyWorld world({Hints()}, R"({"currency_manager":{"amounts":{"coins":9,"hints":2}}})");
    EXPECT_EQ(world.currencies->GetAmount("hints"), 2);
    CapturingLogSink log;
    EXPECT_EQ(world.currencies->GetAmount("coins"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, DoesNotExist("coins")));
    SaveMap expected;
    SaveMap amounts;
    amounts.Add("hints", 2);
    expected.Add("amounts", amounts);
    EXPECT_EQ(world.currencies->Save(), expected);
}

TEST(CurrencyManagerSave, ConfiguredCurrencyMissingFromTheSectionStartsAtItsStartingAmount)
{
    struct Case {
        const char* save;
        int hints;
    };
    // No entry, no amounts map, an amount of the wrong type and no section at all have the same
    // outcome: the starting amount of 3.
    const Case cases[] = {
        {R"({"currency_manager":{"amounts":{}}})", 3},
        {R"({"currency_manager":{}})", 3},
        {R"({"currency_manager":{"amounts":{"hints":"lots"}}})", 3},
        {R"({"game_manager":{}})", 3},
    };
    for (const Case& c : cases) {
        CurrencyWorld world({Hints()}, c.save);
        EXPECT_EQ(world.currencies->GetAmount("hints"), c.hints) << c.save;
    }
}

TEST(CurrencyManagerSave, ANegativeSavedAmountReadsAsZeroWithAWarning)
{
    // The warning comes while the world is being built, so the sink has to exist before it.
    CapturingLogSink log;
    CurrencyWorld world({Hints()}, R"({"currency_manager":{"amounts":{"hints":-5}}})");
    // A negative saved amount becomes 0, not the starting amount. This applies to loading only:
    // during play an amount may go below 0.
    EXPECT_EQ(world.currencies->GetAmount("hints"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The saved amount -5 of \"hints\" is negative; reading it as 0"))
        << log.Text();
}

TEST(CurrencyText, ShowsTheAmountOrTheZeroText)
{
    CurrencyWorld world;
    SceneObject* label = world.Canvas().CreateChild("hint_count");
    auto* text = label->AddComponent<engine::Text>();
    auto* currencyText = label->AddComponent<CurrencyText>();
    currencyText->currencyId = "hints";
    currencyText->displayZeroString = true;
    currencyText->zeroString = "+";
    // The label needs a frame to start up. After that, each change of the amount reaches its text
    // at once, with no further step.
    world.Step();
    EXPECT_EQ(text->GetText(), "3");
    world.currencies->Give("hints", -3);
    EXPECT_EQ(text->GetText(), "+");
    world.currencies->Give("hints", -2);
    // The zero text stands for exactly 0; a negative amount is shown as a number.
    EXPECT_EQ(text->GetText(), "-2");
    currencyText->displayZeroString = false;
    world.currencies->Give("hints", 2);
    EXPECT_EQ(text->GetText(), "0");
}

TEST(NotEnoughCurrencyPopup, MissingOrMistypedInputReadsAsEmpty)
{
    CurrencyWorld world;
    // The elements are read by position: currency id, title, message, then whether the button row
    // shows. Here only the title has the type its place needs, and a text in the last place leaves
    // the row hidden.
    const std::vector<std::any> wrongTypes{std::any(7), std::any(std::string("Title")), std::any(3.0),
                                           std::any(std::string("yes"))};
    auto* manager = PopupManager::Instance();
    manager->Show("not_enough", &wrongTypes);
    EXPECT_EQ(world.popup->CurrencyId(), "");
    EXPECT_EQ(world.title->GetText(), "Title");
    EXPECT_EQ(world.message->GetText(), "");
    EXPECT_EQ(world.caption->GetText(), "");
    EXPECT_FALSE(world.row->ActiveSelf());
    // The popup must be closed before it can be shown again.
    world.popup->Hide(true);
    world.LetPopupSettle();
    manager->Show("not_enough");
    // Opening without input clears the title left by the previous opening.
    EXPECT_EQ(world.title->GetText(), "");
}

}  // namespace
