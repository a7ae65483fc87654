#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/JsonNode.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "monetization/CurrencyInfo.h"
#include "services/ISaveable.h"
#include "services/SingletonComponent.h"

namespace monetization {

// Named spendable currencies (the game has one, "hints") with amounts kept in the save
// section "currency_manager": {"amounts":{"hints":3}}. A spend of more than the player has
// opens the not-enough popup, which offers one free unit at most once a minute.
//
// notEnoughPopupId and currencyInfos are scene data: set them before the manager's object
// joins the scene, because the amounts are read (or started) when it is created.
//
// Amounts exist only for configured currencies; an operation on another id logs the
// does-not-exist error and does nothing. Changes are kept in memory and reach the file with
// the save manager's next save.
class CurrencyManager : public services::SingletonComponent<CurrencyManager>, public services::ISaveable {
public:
    static constexpr const char* FreeRewardWaitText = "ONCE A MINITE";
    static constexpr const char* FreeRewardReadyText = "GET +1 HINT";

    // --- scene values
    std::string notEnoughPopupId;
    std::vector<CurrencyInfo> currencyInfos;
    // The free-reward button of the not-enough popup; the cooldown check enables it or not.
    engine::Ref<engine::Button> RewardAdButton;

    // Raised after every change of an amount, with the currency id.
    std::vector<std::function<void(const std::string& currencyId)>> OnCurrencyChanged;

    // --- class-wide, not saved: reset at every application start (ResetClassState)
    // Caption for the free-reward button, chosen by the last cooldown check.
    inline static std::string rewardbuttonText;
    // Cooldown of the free reward, seconds.
    inline static std::int32_t timeToShowAds = 60;
    // Time stamp (AdController::GetTimeStamp) of the last free reward claimed.
    inline static std::int32_t timer = 0;
    static void ResetClassState();
    // Whether the cooldown has passed (60 s exactly counts as passed).
    static bool IsFreeRewardAvailable();

    // The amount; 0 (after the does-not-exist error) for an unknown currency.
    int GetAmount(const std::string& currencyId);
    // Takes `amount` when the player has at least that much. Otherwise false, after opening
    // the not-enough popup when the currency asks for it. A negative amount is refused.
    bool TrySpend(const std::string& currencyId, int amount);
    // Adds `amount` (negative subtracts); the sum stays within the 32-bit range.
    void Give(const std::string& currencyId, int amount);
    // The same from a text "id;amount" (outer white space ignored), for scene actions.
    void Give(const std::string& data);

    // ISaveable
    std::string SaveId() const override { return "currency_manager"; }
    core::SaveMap Save() override;
    // Reads the section; false when there is none.
    bool LoadSave();
    void ReportSaveDamage(const core::JsonNode& section);
    // The amounts a saved section gives the configured currencies, in the section's order:
    // members of "amounts" that name a configured currency and hold a number. The rest is
    // skipped (other ids silently, other values with a warning).
    static std::vector<std::pair<std::string, std::int32_t>> ReadSavedAmounts(const core::JsonNode& section,
                                                                              const std::vector<CurrencyInfo>& infos);

    // --- internal steps, public for the popup and tests
    void ChangeCurrency(const std::string& currencyId, int amount);
    void SetStartingValues();
    const CurrencyInfo* GetCurrencyInfo(const std::string& currencyId) const;
    bool CheckCurrencyExists(const std::string& currencyId) const;
    // The cooldown check: the free-reward button's state and caption.
    void watchad();

protected:
    void Awake() override;

private:
    std::int32_t* FindAmount(const std::string& currencyId);
    const std::int32_t* FindAmount(const std::string& currencyId) const;
    void SetAmount(const std::string& currencyId, std::int32_t amount);
    void OpenNotEnoughPopup(const CurrencyInfo& info);

    // Amounts by currency id, in the order they were first set (the save keeps that order).
    std::vector<std::pair<std::string, std::int32_t>> currencyAmounts;
};

}  // namespace monetization
