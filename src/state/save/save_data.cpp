/*
 * Names the stored fields of the profile record and its parts, and keeps the old money count
 * within the int range.
 */
#include "state/save/save_data.h"

#include "engine/data/type.h"
#include "state/save/saturating.h"

namespace Core::Storage::Data {

void Currency::Describe(engine::Type<Currency>& type) {
    type.Field("money", &Currency::money).Field("earned", &Currency::earned).Field("spend", &Currency::spend);
}

void Currency::Increase(int value, bool analytics) {
    money = AddSaturating(money, value);
    if (analytics) earned = AddSaturating(earned, value);
}

void Currency::Decrease(int value) {
    // Money stops at 0 but the full price counts as spent: with 30 held, `Decrease(50)` leaves 0
    // and adds 50 to `spend`. `IsEnoughMoney` is not asked here, so that check is up to the
    // caller.
    money = AddSaturating(money, -std::int64_t{value});
    spend = AddSaturating(spend, value);
}

void BuffSaveData::Describe(engine::Type<BuffSaveData>& type) {
    type.Field("type", &BuffSaveData::type).Field("seconds", &BuffSaveData::seconds);
}

void BuffSave::Describe(engine::Type<BuffSave>& type) {
    type.Field("buffs", &BuffSave::buffs);
}

void SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field("player", &SaveData::player).Field("currency", &SaveData::currency).Field("buff", &SaveData::buff);
}

}  // namespace Core::Storage::Data
