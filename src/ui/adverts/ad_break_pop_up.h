#pragma once
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Announces an interstitial with a short countdown, plays it and pays a bonus for it. Its object is off between
/// breaks. Breaks are asked for through `GameplayScreen::TriggerAdBreak`.
class AdBreakPopUp : public engine::Component {
public:
    static void Describe(engine::Type<AdBreakPopUp>& type);

    /// Raised after every break. The event outlives the scenes.
    static engine::Event<>& OnInterstitialEnded();

    /// A break is due. It stays so when the HUD closes on the countdown, which then starts again with the HUD.
    bool Ready() const { return ready; }
    void SetReady(bool value) { ready = value; }

    /// Does nothing during a break, or while no interstitial is available.
    void TryShow();
    /// Cuts the countdown short.
    void WatchInterstitialButton();
    void Toggle(bool show) { Object().SetActive(show); }

private:
    void OnDisable() override;

    engine::Routine CountDown();
    void ShowInterstitial();
    void OnInterstitialEnd();

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> moneyRewardText;
    float adTimer = 5;  ///< Seconds of game time.

    bool ready = false;
    bool active = false;  ///< From the start of the countdown to the end of the advert.
    engine::RoutineHandle countdown;
};
