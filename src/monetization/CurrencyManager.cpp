/*
 * Holds the player's currency amounts, from loading them at creation to spending, giving and
 * saving them. Awake takes the amounts from the save section or falls back to the configured
 * starting amounts. Spends and gifts then go through ChangeCurrency, which stores the new amount,
 * tells the save scheduler and calls the listeners. A spend that the amount can't cover may open a
 * popup, whose button caption comes from the class-wide cooldown state.
 */
#include "monetization/CurrencyManager.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "core/Log.h"
#include "monetization/AdController.h"
#include "core/SaveReader.h"
#include "core/Utilities.h"
#include "services/SaveManager.h"
#include "services/SaveScheduler.h"
#include "ui/PopupManager.h"

namespace monetization {

using namespace core;
using namespace services;
using namespace ui;

namespace {

std::string_view TrimWhiteSpace(std::string_view text)
{
    // The cast matters because std::isspace is undefined for a negative char, which bytes above
    // 127 can be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Gives one part more than there are semicolons, empty parts included: "hints;" gives "hints" and
// "", and an empty text gives one empty part.
std::vector<std::string> SplitAtSemicolons(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(';'); at != std::string_view::npos; at = text.find(';', start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

// A decimal 32-bit integer with an optional sign; white space around it allowed.
std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    text = TrimWhiteSpace(text);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed here. Without the
    // inner test "+-5" would then read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must have used the whole text, so "12x" is refused although its digits parse; a
    // number outside 32 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Adds in 64 bits, where two 32-bit values can't overflow, then clamps: 2147483647 plus 1 stays
// 2147483647.
std::int32_t SaturatingAdd(std::int32_t amount, std::int32_t change)
{
    const std::int64_t sum = static_cast<std::int64_t>(amount) + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// These values repeat the initializers in the class declaration, so a change to one must be made
// in both.
void CurrencyManager::ResetClassState()
{
    rewardbuttonText.clear();
    timeToShowAds = 60;
    timer = 0;
}

bool CurrencyManager::IsFreeRewardAvailable()
{
    // Widened to 64 bits so that the difference can't overflow. With timer at 1000, a stamp of
    // 1059 gives 59 and is refused, while 1060 gives 60 and passes.
    const std::int64_t elapsed = static_cast<std::int64_t>(AdController::GetTimeStamp()) - timer;
    return elapsed >= timeToShowAds;
}

void CurrencyManager::Awake()
{
    SingletonComponent<CurrencyManager>::Awake();
    currencyAmounts.clear();
    SaveManager::RegisterWithInstance(*this);
    // Starting amounts are set here only when there is no section at all; a section that lacks
    // some currencies is completed inside LoadSave.
    if (!LoadSave()) {
        SetStartingValues();
    }
}

bool CurrencyManager::LoadSave()
{
    const JsonNode section = SaveManager::LoadSectionOf(*this);
    if (section.IsNone()) {
        return false;
    }
    for (const auto& [id, amount] : ReadSavedAmounts(section, currencyInfos)) {
        SetAmount(id, amount);
    }
    // Must follow the loop above, because the report compares the section with what Save() writes
    // from the amounts just taken.
    ReportSaveDamage(section);
    // A configured currency the section does not name (added after that save was written, or
    // a damaged section) starts at its starting amount; without one it could never be used.
    for (const CurrencyInfo& info : currencyInfos) {
        if (FindAmount(info.id) == nullptr) {
            SetAmount(info.id, info.startingAmount);
        }
    }
    return true;
}

// What ReadSavedAmounts could not take as written (an amount of no currency here, of the
// wrong kind, negative), for the save manager to keep the file aside before it is replaced.
void CurrencyManager::ReportSaveDamage(const JsonNode& section)
{
    std::vector<std::string> damage;
    SaveReader reader(section, SaveId(), damage);
    const JsonNode saved = section["amounts"];
    const SaveMap written = Save();
    const SaveValue* writtenAmounts = written.Find("amounts");
    const SaveMap* amounts = writtenAmounts != nullptr ? writtenAmounts->AsMap() : nullptr;
    NoteKeysNotIn(saved, amounts != nullptr ? *amounts : SaveMap(), SaveId() + "/amounts", damage);
    for (const std::string& key : saved.Keys()) {
        const JsonNode value = saved[key];
        // Stricter than ReadSavedAmounts: 2.5 is a number and is taken there, but is still noted
        // here. The range is tested on the double, before any narrowing to int.
        if (!value.IsInteger() || value.AsDouble() < 0 || value.AsDouble() > INT32_MAX) {
            reader.Note("the amount of \"" + Utilities::Excerpt(key) + "\" is not a whole number of 0 or more");
        }
    }
    reader.NoteKeysNotIn(written);
    if (SaveManager* saves = SaveManager::Instance()) {
        saves->ReportDamage(SaveId(), damage);
    }
}

// Works only from its arguments and changes no amounts; LoadSave stores the result.
std::vector<std::pair<std::string, std::int32_t>> CurrencyManager::ReadSavedAmounts(
    const JsonNode& section, const std::vector<CurrencyInfo>& infos)
{
    std::vector<std::pair<std::string, std::int32_t>> amounts;
    const JsonNode saved = section["amounts"];
    for (const std::string& key : saved.Keys()) {
        const bool configured =
            std::any_of(infos.begin(), infos.end(), [&](const CurrencyInfo& info) { return info.id == key; });
        if (!configured) {
            continue;
        }
        const JsonNode value = saved[key];
        if (!value.IsNumber()) {
            Log::Warning("[CurrencyManager] LoadSave : The saved amount of \"{0}\" is not a number; it is ignored",
                         key);
            continue;
        }
        int amount = value.AsInt();
        // No way to spend below zero exists, so a negative amount is damage; written back it
        // would stay for good.
        if (amount < 0) {
            Log::Warning("[CurrencyManager] LoadSave : The saved amount {0} of \"{1}\" is negative; reading it as 0",
                         amount, key);
            amount = 0;
        }
        amounts.emplace_back(key, amount);
    }
    return amounts;
}

// Overwrites the amount of each configured currency without calling listeners or the save
// scheduler.
void CurrencyManager::SetStartingValues()
{
    for (const CurrencyInfo& info : currencyInfos) {
        SetAmount(info.id, info.startingAmount);
    }
}

SaveMap CurrencyManager::Save()
{
    SaveMap amounts;
    for (const auto& [id, amount] : currencyAmounts) {
        amounts.Add(id, static_cast<int>(amount));
    }
    SaveMap section;
    section.Add("amounts", std::move(amounts));
    return section;
}

int CurrencyManager::GetAmount(const std::string& currencyId)
{
    if (!CheckCurrencyExists(currencyId)) {
        return 0;
    }
    // The check above has already found an entry for this id, so the pointer is not null.
    return *FindAmount(currencyId);
}

bool CurrencyManager::TrySpend(const std::string& currencyId, int amount)
{
    if (!CheckCurrencyExists(currencyId)) {
        return false;
    }
    // A negative spend would be a gift that skips every check.
    if (amount < 0) {
        Log::Error("[CurrencyManager] TrySpend : The amount must not be negative, given {0}", amount);
        return false;
    }
    // Spending exactly what is left succeeds: 3 of 3 leaves 0. The amount is not negative at this
    // point, so negating it can't overflow.
    if (*FindAmount(currencyId) >= amount) {
        ChangeCurrency(currencyId, -amount);
        return true;
    }
    const CurrencyInfo* info = GetCurrencyInfo(currencyId);
    if (!info->showNotEnoughPopup || !PopupManager::Exists()) {
        return false;
    }
    // Has to run before the popup opens, since it sets the caption that OpenNotEnoughPopup passes
    // along.
    watchad();
    OpenNotEnoughPopup(*info);
    return false;
}

void CurrencyManager::OpenNotEnoughPopup(const CurrencyInfo& info)
{
    // The popup gets these values by position: id, title, message, reward-button flag, caption.
    // The list is local, so the pointer handed to Show is valid only until this method returns.
    const std::vector<std::any> inData{std::any(info.id), std::any(info.popupTitleText),
                                       std::any(info.popupMessageText), std::any(info.popupHasRewardAdButton),
                                       std::any(rewardbuttonText)};
    PopupManager::Instance()->Show(notEnoughPopupId, &inData);
}

void CurrencyManager::Give(const std::string& currencyId, int amount)
{
    if (CheckCurrencyExists(currencyId)) {
        ChangeCurrency(currencyId, amount);
    }
}

void CurrencyManager::Give(const std::string& data)
{
    // Trimming covers only the ends of the whole text. "hints; 2" works because ParseInt32 trims
    // the amount, but "hints ;2" looks for a currency named "hints " with the space.
    const std::vector<std::string> parts = SplitAtSemicolons(TrimWhiteSpace(data));
    if (parts.size() != 2) {
        Log::Error("[CurrencyManager] Give(string data) : Data format incorrect: \"{0}\", should be \"id;amount\"",
                   data);
        return;
    }
    const std::optional<std::int32_t> amount = ParseInt32(parts[1]);
    if (!amount) {
        Log::Error("[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"{0}\"", data);
        return;
    }
    if (CheckCurrencyExists(parts[0])) {
        ChangeCurrency(parts[0], *amount);
    }
}

// The new amount is stored before any listener runs, so a listener that asks for it gets the new
// value. An id without an entry returns early, with no save request and no event.
void CurrencyManager::ChangeCurrency(const std::string& currencyId, int amount)
{
    std::int32_t* current = FindAmount(currencyId);
    if (current == nullptr) {
        return;
    }
    *current = SaturatingAdd(*current, amount);
    services::SaveScheduler::ChangeMade();
    // A copy: a listener may subscribe another one.
    const auto listeners = OnCurrencyChanged;
    for (const auto& listener : listeners) {
        // Calling an empty std::function throws, so unset entries are skipped.
        if (listener) {
            listener(currencyId);
        }
    }
}

// The pointer refers into currencyInfos and is valid only while that list is unchanged; with
// duplicate ids the first one wins.
const CurrencyInfo* CurrencyManager::GetCurrencyInfo(const std::string& currencyId) const
{
    for (const CurrencyInfo& info : currencyInfos) {
        if (info.id == currencyId) {
            return &info;
        }
    }
    return nullptr;
}

bool CurrencyManager::CheckCurrencyExists(const std::string& currencyId) const
{
    // Both are required: the callers dereference the configuration or the amount without testing
    // again. A currency added to currencyInfos after loading has no amount yet and is refused.
    if (GetCurrencyInfo(currencyId) != nullptr && FindAmount(currencyId) != nullptr) {
        return true;
    }
    Log::Error("[CurrencyManager] TrySpend : The given currencyId \"{0}\" does not exist", currencyId);
    return false;
}

void CurrencyManager::watchad()
{
    const bool available = IsFreeRewardAvailable();
    // The button is optional; without it only the caption is updated.
    if (engine::Button* button = RewardAdButton.Get()) {
        button->SetInteractable(available);
    }
    rewardbuttonText = available ? FreeRewardReadyText : FreeRewardWaitText;
}

// The pointer refers into currencyAmounts, and adding an entry through SetAmount may move the
// storage, so use it at once and don't keep it.
std::int32_t* CurrencyManager::FindAmount(const std::string& currencyId)
{
    for (auto& [id, amount] : currencyAmounts) {
        if (id == currencyId) {
            return &amount;
        }
    }
    return nullptr;
}

const std::int32_t* CurrencyManager::FindAmount(const std::string& currencyId) const
{
    // Dropping const is harmless here because the other overload only searches and changes nothing
    // itself.
    return const_cast<CurrencyManager*>(this)->FindAmount(currencyId);
}

// Replaces an existing amount in place, so its position in the save stays the same; a new id goes
// to the end. Unlike ChangeCurrency it raises no event and requests no save, which suits loading.
void CurrencyManager::SetAmount(const std::string& currencyId, std::int32_t amount)
{
    if (std::int32_t* current = FindAmount(currencyId)) {
        *current = amount;
        return;
    }
    currencyAmounts.emplace_back(currencyId, amount);
}

}  // namespace monetization
