/*
 * Checks the "currencies" record and reads it into CurrencySettings, which ApplyTo then copies
 * into a manager. Reading ends at the first problem, with a message that names the place, so a
 * caller gets either complete settings or one error. Beyond the checks of single values, the list
 * as a whole must have unique ids and contain "hints", and a currency that shows the not-enough
 * popup needs a popup id that exists.
 */
#include "monetization/CurrencyRecords.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "monetization/CurrencyManager.h"
#include "services/RecordChecks.h"

namespace monetization {

using namespace core;

namespace {

using Failed = Result<CurrencySettings>;

// The returned text is the problem, and nullopt means success. An absent key counts as success and
// leaves out with the value it had, which is how the defaults of CurrencyInfo survive.
std::optional<std::string> ReadText(const JsonNode& node, const char* key, const std::string& where, std::string& out)
{
    if (!node.Has(key)) {
        return std::nullopt;
    }
    if (auto problem = services::NeedString(node[key], where + "." + key)) {
        return problem;
    }
    out = node[key].AsString();
    return std::nullopt;
}

std::optional<std::string> ReadFlag(const JsonNode& node, const char* key, const std::string& where, bool& out)
{
    if (!node.Has(key)) {
        return std::nullopt;
    }
    if (auto problem = services::NeedBool(node[key], where + "." + key)) {
        return problem;
    }
    out = node[key].AsBool();
    return std::nullopt;
}

// Fills out step by step, so after a problem it may be partly written and the caller must drop it.
std::optional<std::string> ReadCurrency(const JsonNode& node, const std::string& where, CurrencyInfo& out)
{
    if (!node.IsObject()) {
        return where + ": needs an object";
    }
    if (auto problem = services::UnknownKey(node, where,
                                            {"id", "startingAmount", "showNotEnoughPopup", "popupTitleText",
                                             "popupMessageText", "popupHasRewardAdButton"})) {
        return problem;
    }
    // The id is the one key an entry must have. It is read first so that later messages can name
    // the currency as well as its position, as in currencies.list[0] ("hints").
    if (!node["id"].IsString() || node["id"].AsString().empty()) {
        return where + ": \"id\" must be a non-empty text";
    }
    out.id = node["id"].AsString();
    const std::string named = where + " (\"" + out.id + "\")";
    if (node.Has("startingAmount")) {
        const JsonNode amount = node["startingAmount"];
        // The range is tested on the double, before AsInt narrows the value. A double holds every
        // 32-bit integer exactly, so the limits are sharp: 2147483647 passes and 2147483648 is
        // refused.
        const double value = amount.AsDouble();
        if (!amount.IsInteger() || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return named + ": \"startingAmount\" must be a whole number in the 32-bit range";
        }
        out.startingAmount = amount.AsInt();
    }
    // The pairs hold pointers to the fields of out, so the copies made by the loop still write to
    // the right place.
    for (auto [key, flag] : {std::pair{"showNotEnoughPopup", &out.showNotEnoughPopup},
                             std::pair{"popupHasRewardAdButton", &out.popupHasRewardAdButton}}) {
        if (auto problem = ReadFlag(node, key, named, *flag)) {
            return problem;
        }
    }
    for (auto [key, text] :
         {std::pair{"popupTitleText", &out.popupTitleText}, std::pair{"popupMessageText", &out.popupMessageText}}) {
        if (auto problem = ReadText(node, key, named, *text)) {
            return problem;
        }
    }
    return std::nullopt;
}

bool Lists(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Has to run before the manager's Awake, which creates the amounts from currencyInfos. A currency
// added to the list later would have no amount, and CheckCurrencyExists would reject it.
void CurrencySettings::ApplyTo(CurrencyManager& manager) const
{
    manager.notEnoughPopupId = notEnoughPopupId;
    manager.currencyInfos = currencyInfos;
}

Result<CurrencySettings> LoadCurrencySettings(const JsonNode& currencies, const std::vector<std::string>& popupIds)
{
    if (!currencies.IsObject()) {
        return Failed::Fail("currencies: needs an object");
    }
    if (auto problem = services::UnknownKey(currencies, "currencies", {"notEnoughPopupId", "list"})) {
        return Failed::Fail(*problem);
    }
    CurrencySettings settings;
    // Read ahead of the list because each entry that shows the popup is checked against it.
    if (auto problem = ReadText(currencies, "notEnoughPopupId", "currencies", settings.notEnoughPopupId)) {
        return Failed::Fail(*problem);
    }
    const JsonNode list = currencies["list"];
    // A missing list is refused here. An empty one passes this test and fails at the "hints" check
    // below.
    if (!list.IsArray()) {
        return Failed::Fail("currencies.list: needs a list of currencies");
    }
    for (int i = 0; i < list.Count(); ++i) {
        const std::string where = "currencies.list[" + std::to_string(i) + "]";
        CurrencyInfo info;
        if (auto problem = ReadCurrency(list[i], where, info)) {
            return Failed::Fail(*problem);
        }
        const std::string named = where + " (\"" + info.id + "\")";
        // Lookups by id stop at the first match, so the settings of a second entry with the same
        // id would not be reached.
        const bool listedTwice = std::any_of(settings.currencyInfos.begin(), settings.currencyInfos.end(),
                                             [&](const CurrencyInfo& other) { return other.id == info.id; });
        if (listedTwice) {
            return Failed::Fail(named + ": the id is listed twice");
        }
        // The popup id matters just for currencies that show the popup; if none does, it may be
        // absent or name no known popup.
        if (info.showNotEnoughPopup && !Lists(popupIds, settings.notEnoughPopupId)) {
            return Failed::Fail(named + ": shows the not-enough popup, but \"notEnoughPopupId\" (\"" +
                                settings.notEnoughPopupId + "\") names no popup of the \"popups\" record");
        }
        settings.currencyInfos.push_back(std::move(info));
    }
    // Tested after the loop, since "hints" may stand anywhere in the list.
    const bool hasHints = std::any_of(settings.currencyInfos.begin(), settings.currencyInfos.end(),
                                      [](const CurrencyInfo& info) { return info.id == "hints"; });
    if (!hasHints) {
        return Failed::Fail("currencies.list: the game's currency \"hints\" is missing");
    }
    return Result<CurrencySettings>::Ok(std::move(settings));
}

}  // namespace monetization
