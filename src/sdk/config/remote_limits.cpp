/*
 * Holds some of the remote numbers against fixed ranges and puts the struct's own default in place
 * of one that falls outside. Each field is judged alone, so one bad value leaves the others in
 * force.
 */
#include "sdk/config/remote_limits.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/platform/log.h"
#include "sdk/config/remote_game_config.h"

namespace {

constexpr float slowestPlayer = 1;
constexpr float fastestPlayer = 60;  ///< Any faster, and one physics step could cross a wall.
constexpr float largestIncomeBoost = 1000;
constexpr float quickestCraft = 0.01f;
constexpr float slowestCraft = 600;
constexpr int anyAmount = std::numeric_limits<int>::max();

// Both ends belong to the range. A `playerMoveSpeed` of 60 passes, while 75 becomes 15, the
// default, and is not cut down to 60.
template <class Number>
void Limit(RemoteGameConfig& config, std::string_view key, Number RemoteGameConfig::* field, Number least,
           Number most) {
    // A NaN fails both comparisons, so it is replaced too.
    if (config.*field >= least && config.*field <= most) return;
    engine::Log::Warning("The remote {} is ignored: {} is not between {} and {}", key, config.*field, least, most);
    config.*field = RemoteGameConfig{}.*field;
}

void ForbidNegatives(RemoteGameConfig& config, std::string_view key, std::vector<int> RemoteGameConfig::* list) {
    // An empty list passes. One negative entry discards the whole list: `idleLimits` of {300, -1}
    // becomes {250}.
    if (std::ranges::none_of(config.*list, [](int entry) { return entry < 0; })) return;
    engine::Log::Warning("The remote {} is ignored: it has a negative entry", key);
    config.*list = RemoteGameConfig{}.*list;
}

}  // namespace

void ReplaceAbsurdValues(RemoteGameConfig& config) {
    using Config = RemoteGameConfig;
    Limit(config, "playerMoveSpeed", &Config::playerMoveSpeed, slowestPlayer, fastestPlayer);
    Limit(config, "playerIncreasedMoveSpeed", &Config::playerIncreasedMoveSpeed, slowestPlayer, fastestPlayer);
    // The lower end of 1 keeps the boost from reducing income.
    Limit(config, "playerIncomeCoefficient", &Config::playerIncomeCoefficient, 1.f, largestIncomeBoost);
    Limit(config, "hotdogCraftDuration", &Config::hotdogCraftDuration, quickestCraft, slowestCraft);
    Limit(config, "adBreakMoneyRewardAmount", &Config::adBreakMoneyRewardAmount, 0, anyAmount);
    Limit(config, "noAdsTicketAmount", &Config::noAdsTicketAmount, 0, anyAmount);
    ForbidNegatives(config, "idleOfflineEarningsPerHour", &Config::idleOfflineEarningsPerHour);
    ForbidNegatives(config, "idleLimits", &Config::idleLimits);
}
