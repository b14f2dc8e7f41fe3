#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

class ButtonTimer;
class YoYoButton;
namespace engine {
class Button;
}

namespace UI::Elements {

/// Offers a reward for a rewarded advert: waits until one is loaded, plays it on a click and reports the outcome.
/// After a success it stays as it is, so its owner hides or disables it.
class WatchAdButton : public engine::Component {
public:
    static constexpr int defaultWaitTime = 10;  ///< Seconds that the waiting state counts down.

    static void Describe(engine::Type<WatchAdButton>& type);

    /// Replaces the placement and the callbacks of an earlier call. `onFail` may be empty.
    void Setup(std::string id, engine::Callback<> onSuccess, engine::Callback<> onFail = {},
               float time = defaultWaitTime);
    /// Clicks do nothing until the next `Setup`.
    void Clean();
    void SetAd(std::string id) { adId = std::move(id); }

    bool IsAdAvailable() const;
    /// Shows the watch state or the waiting state. Polling ends once an advert is there.
    void Check();
    /// Like `Check`, and polls again if no advert is there.
    void Recheck(int time);
    /// Polls, counting `time` seconds down.
    void SetTimer(float time);
    /// Without `stopTimer`, the next poll decides anew.
    void SetInteractable(bool interact, bool stopTimer);
    /// Shrinks the button away.
    void Hide();

    engine::Event<>& OnAdStarted() { return onAdStarted; }

protected:
    void OnEnable() override;
    virtual void OnClick();
    virtual void OnInteractableSet() {}

    bool IsInteractable() const;
    void ReportSuccess() const { onSuccess(); }
    void ShowWatchState(bool show) const;
    /// The labels that say what a click costs.
    void ShowPrice(bool advert, bool ticket) const;

private:
    void OnAdResult(bool rewarded);
    void StopTimer() const;

    engine::Ref<engine::Button> button;
    engine::Ref<YoYoButton> buttonPulseEffect;
    engine::Ref<ButtonTimer> waitAdTimer;
    engine::Ref<engine::SceneObject> watchAdText;
    engine::Ref<engine::SceneObject> rewardTicketAdText;
    engine::Ref<engine::SceneObject> watchAd;
    engine::Ref<engine::SceneObject> waitForAd;
    std::vector<engine::Ref<engine::SceneObject>> watchAdObjects;  ///< Shown together with `watchAd`.
    engine::Event<> onAdReady;
    engine::Event<> onAdStarted;
    engine::Event<> onAdStartNoAds;

    engine::Callback<> onSuccess;
    engine::Callback<> onFail;
    std::string adId;
    bool initialized = false;
};

/// Takes a reward ticket in place of the advert while the wallet holds one. It still waits for a loaded advert.
class WatchAdButtonTicket : public WatchAdButton {
public:
    static void Describe(engine::Type<WatchAdButtonTicket>& type);

protected:
    void OnClick() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnRewardTicketsUpdated();

private:
    void OnInteractableSet() override { OnRewardTicketsUpdated(); }
};

/// Takes one reward ticket from the wallet. False when it holds none.
bool TrySpendRewardTicket();

}  // namespace UI::Elements

using UI::Elements::WatchAdButton;
using UI::Elements::WatchAdButtonTicket;
