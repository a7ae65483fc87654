/*
 * Checks how JSON text becomes popup, currency and ad settings, and how a popup's animation curve
 * is evaluated. The shipped scene.json goes through all three loaders first, and the popup ids
 * taken from one result are handed to the currency loader, which checks its popup reference
 * against them. After that each loader gets small inline JSON, some of which must load and some of
 * which must be refused. The popup and currency error tables match a fragment of the message, so
 * they fix the place and the reason but not the full wording.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/JsonNode.h"
#include "engine/Files.h"
#include "monetization/AdRecords.h"
#include "monetization/CurrencyRecords.h"
#include "ui/PopupAnimCurve.h"
#include "ui/PopupRecords.h"

using namespace core;
using namespace monetization;
using namespace services;
using namespace ui;

namespace {

// A failed read is recorded with EXPECT rather than ASSERT, because a fatal gtest assertion
// returns without a value and cannot be used in a function that returns one. The caller then
// receives the None node and goes on to its own checks.
JsonNode ShippedScene()
{
    const Result<std::string> text = engine::Files::ReadText(std::filesystem::path(SUDOKU_DATA_DIR) / "scene.json");
    EXPECT_TRUE(text.IsOk()) << text.Error();
    return text ? JsonNode::Parse(text.Value()) : JsonNode::None();
}

TEST(MonetizationRecords, ShippedSceneDataLoads)
{
    const JsonNode scene = ShippedScene();
    const Result<std::vector<PopupRecord>> popups = LoadPopupRecords(scene["popups"]);
    ASSERT_TRUE(popups.IsOk()) << popups.Error();
    // The currency loader takes plain ids, not popup records, so they are copied out in list
    // order.
    std::vector<std::string> ids;
    for (const PopupRecord& record : popups.Value()) {
        ids.push_back(record.id);
    }
    EXPECT_NE(FindPopupRecord(popups.Value(), "puzzle_complete"), nullptr);

    const Result<CurrencySettings> currencies = LoadCurrencySettings(scene["currencies"], ids);
    ASSERT_TRUE(currencies.IsOk()) << currencies.Error();
    // The size is a fatal check because the lines below index entry 0.
    ASSERT_EQ(currencies->currencyInfos.size(), 1u);
    EXPECT_EQ(currencies->currencyInfos[0].id, "hints");
    EXPECT_GT(currencies->currencyInfos[0].startingAmount, 0);

    const Result<AdSettings> ads = LoadAdSettings(scene["ads"]);
    ASSERT_TRUE(ads.IsOk()) << ads.Error();
}

TEST(MonetizationRecords, PopupRecordsReadDefaultsAndNameTheBadEntry)
{
    // Only the id is given, so every value checked below is a default.
    const Result<std::vector<PopupRecord>> minimal = LoadPopupRecords(JsonNode::Parse(R"([{"id":"a"}])"));
    ASSERT_TRUE(minimal.IsOk()) << minimal.Error();
    const PopupRecord& record = minimal.Value()[0];
    EXPECT_FALSE(record.canAndroidBackClosePopup);
    EXPECT_EQ(record.animType, Popup::AnimType::Fade);
    EXPECT_FLOAT_EQ(record.animDuration, 0.3f);
    // Only the number of curve keys is compared with the default zoom curve, not the keys
    // themselves.
    EXPECT_EQ(record.animCurve.size(), DefaultPopupZoomCurve().size());

    struct Case {
        const char* json;
        const char* error;
    };
    // Entry indexes count from 0, and the id follows in brackets where it is known. The curve rows
    // show two separate rules for t: [[0,0],[0,1]] repeats t = 0, so key 1 is not greater than key
    // 0, while [[0,0],[2,1]] does rise but leaves the range 0 to 1.
    const Case cases[] = {
        {R"({"id":"a"})", "popups: needs a list"},
        {R"([{"id":""}])", "popups[0]: \"id\" must be a non-empty text"},
        {R"([{"id":"a","animType":"Slide"}])", "popups[0] (\"a\"): \"animType\" must be \"Fade\" or \"Zoom\""},
        {R"([{"id":"a","animDuration":-1}])", "popups[0] (\"a\"): \"animDuration\" must be"},
        {R"([{"id":"a","canAndroidBackClosePopup":"yes"}])", "popups[0] (\"a\").canAndroidBackClosePopup: needs"},
        {R"([{"id":"a","animCurve":[[0,0],[0,1]]}])", "popups[0] (\"a\").animCurve[1]: t must be greater"},
        {R"([{"id":"a","animCurve":[[0,0]]}])", "popups[0] (\"a\").animCurve: needs a list of at least two"},
        {R"([{"id":"a","animCurve":[[0,0],[2,1]]}])", "animCurve[1]: t must be from 0 to 1"},
        {R"([{"id":"a"},{"id":"a"}])", "popups[1] (\"a\"): the id is listed twice"},
        {R"([{"id":"a","anim":"Zoom"}])", "popups[0]: unknown key \"anim\""},
    };
    for (const Case& c : cases) {
        const Result<std::vector<PopupRecord>> loaded = LoadPopupRecords(JsonNode::Parse(c.json));
        // This must be fatal, since the next line reads the error of a load that has to have
        // failed.
        ASSERT_FALSE(loaded.IsOk()) << c.json;
        EXPECT_NE(loaded.Error().find(c.error), std::string::npos) << c.json << " -> " << loaded.Error();
    }
}

TEST(MonetizationRecords, CurrencyRecordsNeedHintsAndAListedPopup)
{
    // The one popup id the loader may accept as a reference in this test.
    const std::vector<std::string> popups{"not_enough"};
    const Result<CurrencySettings> loaded = LoadCurrencySettings(
        JsonNode::Parse(R"({"notEnoughPopupId":"not_enough","list":[{"id":"hints","startingAmount":-2}]})"), popups);
    ASSERT_TRUE(loaded.IsOk()) << loaded.Error();
    // A negative starting amount is kept as written; it is neither refused nor raised to 0.
    EXPECT_EQ(loaded->currencyInfos[0].startingAmount, -2);
    EXPECT_FALSE(loaded->currencyInfos[0].showNotEnoughPopup);

    struct Case {
        const char* json;
        const char* error;
    };
    // 3000000000 is whole but larger than 2147483647, the biggest 32-bit signed value, and gets
    // the same message as 1.5. In the second row the popup id is left out, hence the empty quotes
    // in the error. The last row also lacks "hints", yet the unknown key is what must be reported.
    const Case cases[] = {
        {R"({"list":[{"id":"coins"}]})", "currencies.list: the game's currency \"hints\" is missing"},
        {R"({"list":[{"id":"hints","showNotEnoughPopup":true}]})",
         "currencies.list[0] (\"hints\"): shows the not-enough popup, but \"notEnoughPopupId\" (\"\") names no popup"},
        {R"({"notEnoughPopupId":"other","list":[{"id":"hints","showNotEnoughPopup":true}]})", "(\"other\") names no"},
        {R"({"list":[{"id":"hints","startingAmount":1.5}]})", "\"startingAmount\" must be a whole number"},
        {R"({"list":[{"id":"hints","startingAmount":3000000000}]})", "\"startingAmount\" must be a whole number"},
        {R"({"list":[{"id":"hints"},{"id":"hints"}]})", "currencies.list[1] (\"hints\"): the id is listed twice"},
        {R"({"list":[{"id":"hints","popupTitleText":3}]})", "(\"hints\").popupTitleText: needs a text"},
        {R"({"list":[{"id":"hints","popupHasRewardAdButton":1}]})", ".popupHasRewardAdButton: needs true or false"},
        {R"({"list":{}})", "currencies.list: needs a list"},
        {R"({"list":[],"extra":1})", "currencies: unknown key \"extra\""},
    };
    for (const Case& c : cases) {
        const Result<CurrencySettings> bad = LoadCurrencySettings(JsonNode::Parse(c.json), popups);
        ASSERT_FALSE(bad.IsOk()) << c.json;
        EXPECT_NE(bad.Error().find(c.error), std::string::npos) << c.json << " -> " << bad.Error();
    }
}

TEST(MonetizationRecords, AdRecordsAndTheSdkChoice)
{
    // An empty object is valid, so no ad setting is required.
    const Result<AdSettings> empty = LoadAdSettings(JsonNode::Parse("{}"));
    ASSERT_TRUE(empty.IsOk());
    const Result<AdSettings> set = LoadAdSettings(JsonNode::Parse(R"({"simulatedSdk":{"initDelay":0,"loadDelay":3}})"));
    ASSERT_TRUE(set.IsOk()) << set.Error();
    // A delay of 0 is allowed. Exact comparison works here because 0 and 3 have exact float
    // values.
    EXPECT_EQ(set->simulatedSdk.initDelay, 0.0f);
    EXPECT_EQ(set->simulatedSdk.loadDelay, 3.0f);
    for (const char* bad : {R"({"simulatedSdk":{"loadDelay":-1}})", R"({"simulatedSdk":{"bannerHeight":5}})",
                            R"({"simulatedSdk":{"delay":1}})", R"({"sdk":"x"})", "[]"}) {
        EXPECT_FALSE(LoadAdSettings(JsonNode::Parse(bad)).IsOk()) << bad;
    }

    // Null, empty and unrecognised text all give Absent. Matching is case-sensitive, so
    // "Simulated" with a capital does not select the simulated SDK.
    EXPECT_EQ(ParseAdSdkChoice(nullptr), AdSdkChoice::Absent);
    EXPECT_EQ(ParseAdSdkChoice(""), AdSdkChoice::Absent);
    EXPECT_EQ(ParseAdSdkChoice("absent"), AdSdkChoice::Absent);
    EXPECT_EQ(ParseAdSdkChoice("simulated"), AdSdkChoice::Simulated);
    EXPECT_EQ(ParseAdSdkChoice("Simulated"), AdSdkChoice::Absent);
}

TEST(PopupAnimCurve, PassesThroughItsKeysSmoothlyAndIsFlatOutside)
{
    // The middle key lies above the last one, so the curve climbs to 1.05 at t = 0.7 and then
    // settles back to 1.
    const UIAnimation::Curve curve = MakePopupAnimCurve({{0.0f, 0.0f}, {0.7f, 1.05f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(curve(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve(0.7f), 1.05f);
    EXPECT_FLOAT_EQ(curve(1.0f), 1.0f);
    // Outside the keys the nearest end value holds: t = -1 gives the first key's 0 and t = 2 the
    // last key's 1.
    EXPECT_FLOAT_EQ(curve(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve(2.0f), 1.0f);
    float previous = curve(0.0f);
    for (float t = 0.05f; t <= 0.7f; t += 0.05f) {  // rising into the overshoot
        EXPECT_GT(curve(t), previous) << t;
        previous = curve(t);
    }
    // Halfway between the last two keys the value must still be above 1, on its way down from
    // 1.05.
    EXPECT_GT(curve(0.85f), 1.0f);
    // With no keys the curve returns its input, so 0.25 stays 0.25.
    EXPECT_FLOAT_EQ(MakePopupAnimCurve({})(0.25f), 0.25f);
}

}  // namespace
