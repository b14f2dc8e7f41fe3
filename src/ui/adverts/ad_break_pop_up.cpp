/*
 * Runs an ad break from the countdown to the payment. TryShow turns the object on and starts
 * CountDown; when the time runs out, or the button cuts it short, ShowInterstitial asks for the
 * advert, and its callback OnInterstitialEnd hides the pop-up, pays and raises the event. `active`
 * spans all of that, while `countdown` is held only until the advert is asked for.
 */
#include "ui/adverts/ad_break_pop_up.h"

#include "engine/data/type.h"
#include "engine/widgets/text.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"

namespace {

engine::PerRun<engine::Event<>> onInterstitialEnded;

}  // namespace

void AdBreakPopUp::Describe(engine::Type<AdBreakPopUp>& type) {
    type.Field("timerText", &AdBreakPopUp::timerText)
        .Field("moneyRewardText", &AdBreakPopUp::moneyRewardText)
        .Field("adTimer", &AdBreakPopUp::adTimer)
        .State("Ready", &AdBreakPopUp::ready)
        .Action("WatchInterstitialButton", &AdBreakPopUp::WatchInterstitialButton);
}

engine::Event<>& AdBreakPopUp::OnInterstitialEnded() {
    return *onInterstitialEnded;
}

void AdBreakPopUp::TryShow() {
    if (!Quorlent::InterstitialAvailable(QuorlentConfig::AD_INTERSTITIAL_AD_BREAK)) {
        ready = false;
        return;
    }
    if (active) return;
    ready = true;
    active = true;
    Toggle(true);
    moneyRewardText->SetText(fmt::format(R"(+{}<sprite="LevelResources/Money" index=0>)",
                                         Quorlent::RemoteConfig().adBreakMoneyRewardAmount));
    countdown = Start(CountDown());
}

engine::Routine AdBreakPopUp::CountDown() {
    // `time` is a local copy, so every break starts from the full `adTimer`.
    for (float time = adTimer; time > 0;) {
        time -= engine::Time::Delta();
        // Rounded down: 4.9 shows as 4. The last step can pass zero, and -0.01 would show as -1
        // without the max.
        timerText->SetText(fmt::format("AD IN {}", std::max(engine::FloorToInt(time), 0)));
        co_await engine::NextFrame{};
    }
    // Cleared before the advert starts, so that a later press of the button finds no countdown and
    // does nothing.
    countdown = {};
    ShowInterstitial();
}

void AdBreakPopUp::WatchInterstitialButton() {
    // Once the advert is playing, asking for another would end the break early and pay it twice.
    if (!countdown) return;
    countdown.Stop();
    ShowInterstitial();
}

void AdBreakPopUp::ShowInterstitial() {
    Quorlent::ShowInterstitial(QuorlentConfig::AD_INTERSTITIAL_AD_BREAK, {this, &AdBreakPopUp::OnInterstitialEnd});
}

void AdBreakPopUp::OnInterstitialEnd() {
    ready = false;
    active = false;
    Toggle(false);

    GameDataManager& saves = *GameDataManager::I();
    saves.Profile().AddResource(ResourceType::Money, Quorlent::RemoteConfig().adBreakMoneyRewardAmount, /*save=*/true,
                                /*refresh=*/true, /*addToTotal=*/false);
    // Only the first break sets the flag, which spares later ones this extra save.
    if (!saves.Profile().firstInterstitialWatched) {
        saves.Profile().firstInterstitialWatched = true;
        saves.Save();
    }
    OnInterstitialEnded().Raise();
}

void AdBreakPopUp::OnDisable() {
    // `ready` is left alone here, so a break cut off during its countdown is still due, and
    // clearing `active` lets TryShow start it again.
    countdown.Stop();
    active = false;
    Toggle(false);
}
