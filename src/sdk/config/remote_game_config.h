#pragma once
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "sdk/config/remote_balance_tables.h"

/// The game's section of the remote configuration, read through `Quorlent::RemoteConfig()`. Each field is spelt like
/// its key in the document. The values come from outside: a list may be empty and a number out of range.
struct RemoteGameConfig {
    static void Describe(engine::Type<RemoteGameConfig>& type);

    bool debug_enabled = false;                            ///< Whether the debug panel may open.
    std::string startTutorialEndMilestoneId = "new_lift";  ///< Blank: nothing waits for the tutorial.
    std::string levelSequenceIndex;                        ///< Picks an alternative level of the progression.
    int graphicsDefaultSetting = 0;                        ///< Not read.
    int graphicsTargetFrameRate = 0;                       ///< Not read.

    bool adBreakEnabled = true;
    bool adVipClientEnabled = true;
    bool adRewardedPickupIconOnly = false;  ///< An idle rewarded stack shows its icon in place of its text.
    int adBreakMoneyRewardAmount = 15;

    float playerMoveSpeed = 15;
    bool playerSpeedShowRewarded = false;  ///< Whether the two boosts are offered.
    float playerIncreasedMoveSpeed = 22;   ///< During the speed boost.
    float playerIncomeCoefficient = 2;     ///< During the income boost.
    int playerIncreaseSpeedTimeSeconds = 300;
    int playerIncreaseIncomeTimeSeconds = 300;

    /// By level index; levels beyond a list use its last entry.
    std::vector<int> idleOfflineEarningsPerHour = {50};
    std::vector<int> idleLimits = {250};
    int minimalPossibleIdlePercent = 50;  ///< Idle money is offered above this share of its limit.

    int starter_pack_percents = 200;             ///< The bonus shown on the starter pack.
    int rewardChestPopupType = 0;                ///< 1 selects the other display of rewarded stacks.
    bool upgrades_constructions_enabled = true;  ///< Whether workers and holders can be upgraded.
    float player_rewarded_spawn_time = 10;       ///< Not read.

    /// 0: rewarded stacks at the bays. 1, 2, 3: at constructions, priced at the average, the highest or the highest
    /// saved construction price.
    int resourceRewardedPickupType = 0;

    LevelConstructionRemoteData constructionRequirements;
    LevelResourceBalanceRemoteData levelResourceBalance;
    LevelResourceStorageOverrideRemoteData resourceStorageOverride;

    int playerInventorySettingIndex = 0;
    bool carWashIsBreakable = true;
    int numberOfClientsServedBeforeCarWashBreakMin = 2;
    int numberOfClientsServedBeforeCarWashBreakMax = 5;  ///< Included.
    bool showTireStandTutorial = false;                  ///< Not read.
    bool uiAlwaysShowLevelButton = false;                ///< Even while only one garage is unlocked.
    float hotdogCraftDuration = 1;                       ///< Seconds.
    int secondsBetweeDailyOffers = 43200;
    float noAdsDiscountTimer = 7200;  ///< Seconds.
    int noAdsTicketAmount = 5;
};
