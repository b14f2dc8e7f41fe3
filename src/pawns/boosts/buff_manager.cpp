/*
 * Prepares the buttons that offer a boost for an ad, restarts the boosts found in the save data,
 * then shows a random button again and again. All of it hangs on one remote setting read at the
 * start: without it no button is set up and no offer is scheduled. Each offer schedules the next,
 * so the chain keeps itself going.
 */
#include "pawns/boosts/buff_manager.h"

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/buff_ad_button.h"

namespace Core::Storage {
namespace {

void SetUp(BuffAdButton& button) {
    if (button.Type() == BuffType::None) return;
    const char* placement = button.Type() == BuffType::PlayerSpeedIncrease
                                ? QuorlentConfig::AD_REWARDED_SPEED_INCREASE
                                : QuorlentConfig::AD_REWARDED_INCOME_INCREASE;
    button.Setup(placement, {&button, [&button] { button.ActivateTimer(); }});
}

}  // namespace

void BuffManager::Describe(engine::Type<BuffManager>& type) {
    type.Field("adButtons", &BuffManager::adButtons)
        .Field("min", &BuffManager::min)
        .Field("max", &BuffManager::max)
        .Check(&BuffManager::CheckButtons);
}

void BuffManager::OnStart() {
    if (!Quorlent::RemoteConfig().playerSpeedShowRewarded) return;
    for (const auto& button : adButtons) SetUp(*button);
    ResumeSavedBuffs();
    ScheduleOffer();
}

void BuffManager::ResumeSavedBuffs() const {
    for (const Data::BuffSaveData& saved : GameDataManager::I()->SaveData().buff.buffs) {
        // A saved boost goes to every button of its type, and one whose type no button has is
        // passed over.
        for (const auto& button : adButtons) {
            if (button->Type() == saved.type) button->ActivateTimer(saved.seconds);
        }
    }
}

void BuffManager::ScheduleOffer() {
    Invoke(static_cast<float>(RandomInterval()), [this] { ShowRandom(); });
}

void BuffManager::ShowRandom() {
    const auto button = CollectionExt::GetRandomOrDefault(adButtons);
    button->Object().SetActive(true);
    // This delay and the wait for the next offer are drawn separately. One button may stand for
    // 110 seconds while the next offer comes after 70, so two can be visible at once.
    button->AutoHide(RandomInterval());
    ScheduleOffer();
}

int BuffManager::RandomInterval() const {
    // With 60 and 120 this gives whole seconds from 60 to 119.
    return engine::Random::Shared().Range(min, max);
}

void BuffManager::CheckButtons(std::vector<std::string>& problems) const {
    if (adButtons.empty()) problems.emplace_back("it has no adButtons to offer");
}

}  // namespace Core::Storage
