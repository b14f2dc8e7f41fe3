#pragma once
#include <vector>

#include "state/save/profile.h"

namespace Core::Storage {

enum class BuffType : int { None, PlayerSpeedIncrease, PlayerIncomeIncrease };

namespace Data {

/// Where older profiles kept their money. The level start moves it into the wallet.
struct Currency {
    static void Describe(engine::Type<Currency>& type);

    /// With `analytics` it also counts as earned.
    void Increase(int value, bool analytics);
    void Decrease(int value);
    bool IsEnoughMoney(int necessary) const { return money >= necessary; }

    int money = 0;
    int earned = 0;
    int spend = 0;
};

struct BuffSaveData {
    static void Describe(engine::Type<BuffSaveData>& type);

    BuffType type = BuffType::None;
    int seconds = 0;
};

/// Buffs to resume at the level start.
struct BuffSave {
    static void Describe(engine::Type<BuffSave>& type);

    std::vector<BuffSaveData> buffs;
};

/// The record of "gamedata.json".
struct SaveData {
    static void Describe(engine::Type<SaveData>& type);

    Player player;
    Currency currency;
    BuffSave buff;
};

}  // namespace Data
}  // namespace Core::Storage
