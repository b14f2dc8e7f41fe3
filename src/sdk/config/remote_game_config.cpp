/*
 * Ties each key of the game's section in the remote document to the member that holds its value.
 * The one method here hands pairs of a name and a member to the engine's type description, and
 * code that works through that description, such as `engine::ToJson` in `RemoteToggler`, can then
 * find a value by its key. No value is checked here: the defaults stand in the struct, and
 * `ReplaceAbsurdValues` deals with the numbers that it limits.
 */
#include "sdk/config/remote_game_config.h"

#include "engine/data/type.h"

// A new setting needs a line here as well as a member in the struct, or the description does not
// know it. The string is the key as the documents spell it, so it stays as it is even where the
// spelling is odd, as in `secondsBetweeDailyOffers`.
void RemoteGameConfig::Describe(engine::Type<RemoteGameConfig>& type) {
    // The pointer to member carries the type of the field, so a flag, a number, a list and a whole
    // nested table such as `levelResourceBalance` go through the same call.
    type.Field("debug_enabled", &RemoteGameConfig::debug_enabled)
        .Field("startTutorialEndMilestoneId", &RemoteGameConfig::startTutorialEndMilestoneId)
        .Field("levelSequenceIndex", &RemoteGameConfig::levelSequenceIndex)
        .Field("graphicsDefaultSetting", &RemoteGameConfig::graphicsDefaultSetting)
        .Field("graphicsTargetFrameRate", &RemoteGameConfig::graphicsTargetFrameRate)
        .Field("adBreakEnabled", &RemoteGameConfig::adBreakEnabled)
        .Field("adVipClientEnabled", &RemoteGameConfig::adVipClientEnabled)
        .Field("adRewardedPickupIconOnly", &RemoteGameConfig::adRewardedPickupIconOnly)
        .Field("adBreakMoneyRewardAmount", &RemoteGameConfig::adBreakMoneyRewardAmount)
        .Field("playerMoveSpeed", &RemoteGameConfig::playerMoveSpeed)
        .Field("playerSpeedShowRewarded", &RemoteGameConfig::playerSpeedShowRewarded)
        .Field("playerIncreasedMoveSpeed", &RemoteGameConfig::playerIncreasedMoveSpeed)
        .Field("playerIncomeCoefficient", &RemoteGameConfig::playerIncomeCoefficient)
        .Field("playerIncreaseSpeedTimeSeconds", &RemoteGameConfig::playerIncreaseSpeedTimeSeconds)
        .Field("playerIncreaseIncomeTimeSeconds", &RemoteGameConfig::playerIncreaseIncomeTimeSeconds)
        .Field("idleOfflineEarningsPerHour", &RemoteGameConfig::idleOfflineEarningsPerHour)
        .Field("idleLimits", &RemoteGameConfig::idleLimits)
        .Field("minimalPossibleIdlePercent", &RemoteGameConfig::minimalPossibleIdlePercent)
        .Field("starter_pack_percents", &RemoteGameConfig::starter_pack_percents)
        .Field("rewardChestPopupType", &RemoteGameConfig::rewardChestPopupType)
        .Field("upgrades_constructions_enabled", &RemoteGameConfig::upgrades_constructions_enabled)
        .Field("player_rewarded_spawn_time", &RemoteGameConfig::player_rewarded_spawn_time)
        .Field("resourceRewardedPickupType", &RemoteGameConfig::resourceRewardedPickupType)
        .Field("constructionRequirements", &RemoteGameConfig::constructionRequirements)
        .Field("levelResourceBalance", &RemoteGameConfig::levelResourceBalance)
        .Field("resourceStorageOverride", &RemoteGameConfig::resourceStorageOverride)
        .Field("playerInventorySettingIndex", &RemoteGameConfig::playerInventorySettingIndex)
        .Field("carWashIsBreakable", &RemoteGameConfig::carWashIsBreakable)
        .Field("numberOfClientsServedBeforeCarWashBreakMin",
               &RemoteGameConfig::numberOfClientsServedBeforeCarWashBreakMin)
        .Field("numberOfClientsServedBeforeCarWashBreakMax",
               &RemoteGameConfig::numberOfClientsServedBeforeCarWashBreakMax)
        .Field("showTireStandTutorial", &RemoteGameConfig::showTireStandTutorial)
        .Field("uiAlwaysShowLevelButton", &RemoteGameConfig::uiAlwaysShowLevelButton)
        .Field("hotdogCraftDuration", &RemoteGameConfig::hotdogCraftDuration)
        .Field("secondsBetweeDailyOffers", &RemoteGameConfig::secondsBetweeDailyOffers)
        .Field("noAdsDiscountTimer", &RemoteGameConfig::noAdsDiscountTimer)
        .Field("noAdsTicketAmount", &RemoteGameConfig::noAdsTicketAmount);
}
