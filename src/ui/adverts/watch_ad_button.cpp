/*
 * Drives a button that plays a rewarded advert and keeps it in step with whether one is available.
 * Setup stores the advert id and callbacks, then Check sets the visuals and the clickable state;
 * while a timer runs, it repeats Check until an advert is found. A click shows the advert, and
 * OnAdResult either reports success or calls the failure callback and starts looking again. The
 * ticket variant spends a reward ticket first and falls back to the advert when there is none.
 */
#include "ui/adverts/watch_ad_button.h"

#include "core/buttons/button_timer.h"
#include "core/buttons/yoyo_button.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "sdk/quorlent.h"
#include "state/events.h"
#include "state/save/game_data_manager.h"

namespace UI::Elements {
namespace {

constexpr float pollInterval = 0.5f;  // Real seconds.
constexpr float hideTime = 0.25f;

// Accepts an unset reference, so a button may leave out the optional objects.
void Show(engine::Ref<engine::SceneObject> object, bool show) {
    if (object) object->SetActive(show);
}

bool HasRewardTicket() {
    return GameDataManager::I()->Profile().GetResourceSaveByType(ResourceType::RewardTicket).amount > 0;
}

}  // namespace

// Returns false and changes nothing without a ticket; otherwise exactly one is taken before the
// caller grants the reward.
bool TrySpendRewardTicket() {
    if (!HasRewardTicket()) return false;
    GameDataManager::I()->Profile().RemoveResource(ResourceType::RewardTicket, 1);
    return true;
}

void WatchAdButton::Describe(engine::Type<WatchAdButton>& type) {
    type.Field("button", &WatchAdButton::button)
        .Field("buttonPulseEffect", &WatchAdButton::buttonPulseEffect)
        .Field("waitAdTimer", &WatchAdButton::waitAdTimer)
        .Field("watchAdText", &WatchAdButton::watchAdText)
        .Field("rewardTicketAdText", &WatchAdButton::rewardTicketAdText)
        .Field("watchAd", &WatchAdButton::watchAd)
        .Field("waitForAd", &WatchAdButton::waitForAd)
        .Field("watchAdObjects", &WatchAdButton::watchAdObjects)
        .Field("onAdReady", &WatchAdButton::onAdReady)
        .Field("onAdStarted", &WatchAdButton::onAdStarted)
        .Field("onAdStartNoAds", &WatchAdButton::onAdStartNoAds)
        .Action("Recheck", &WatchAdButton::Recheck);
}

void WatchAdButton::Setup(std::string id, engine::Callback<> success, engine::Callback<> fail, float time) {
    initialized = true;
    adId = std::move(id);
    onSuccess = std::move(success);
    onFail = std::move(fail);
    // Clears every listener, so a second Setup does not make one click count twice.
    button->onClick.RemoveAll();
    button->onClick.Add(this, &WatchAdButton::OnClick);
    Quorlent::RewardedButtonActive(adId);
    Check();
    SetTimer(time);
}

void WatchAdButton::OnEnable() {
    // The pulse does not outlast being hidden.
    if (initialized && buttonPulseEffect && IsInteractable()) buttonPulseEffect->Play();
}

void WatchAdButton::Clean() {
    button->onClick.Remove(this);
}

bool WatchAdButton::IsAdAvailable() const {
    // The id is tested first, so the SDK is not asked about an empty one.
    return !adId.empty() && Quorlent::RewardedAvailable(adId);
}

void WatchAdButton::Check() {
    const bool available = IsAdAvailable();
    ShowWatchState(available);
    Show(waitForAd, !available);
    for (const auto& object : watchAdObjects) Show(object, available);
    if (IsAdAvailable()) {
        StopTimer();
        // Raised on each check that finds an advert, not only on the first, so listeners must bear
        // repeats.
        onAdReady.Raise();
    }
    SetInteractable(IsAdAvailable(), false);
}

void WatchAdButton::Recheck(int time) {
    if (!initialized) return;
    // Started before the check, which stops it again if an advert has turned up in between.
    if (!IsAdAvailable()) SetTimer(static_cast<float>(time));
    Check();
}

void WatchAdButton::SetTimer(float time) {
    // Check runs every half second of real time, so the button recovers by itself once an advert
    // has loaded.
    if (waitAdTimer) waitAdTimer->SetWatch(time, pollInterval, {this, &WatchAdButton::Check});
}

void WatchAdButton::StopTimer() const {
    if (waitAdTimer) waitAdTimer->Stop();
}

void WatchAdButton::SetInteractable(bool interact, bool stopTimer) {
    if (stopTimer) StopTimer();
    button->SetInteractable(interact);
    // Called after the button has its new state and before the early return, so it also runs for a
    // button without a pulse effect.
    OnInteractableSet();
    if (!buttonPulseEffect) return;
    if (interact) {
        buttonPulseEffect->Play();
    } else {
        buttonPulseEffect->Stop();
    }
}

void WatchAdButton::Hide() {
    // The timer is stopped as well, or a later check could make the shrinking button clickable
    // again.
    SetInteractable(false, true);
    // A tween still running on the button would compete with the shrinking for its scale.
    engine::Tweens::Kill(&button->Object());
    engine::Tweens::Scale(button->Object(), engine::Zero, hideTime).SetEase(engine::Ease::InBack);
}

void WatchAdButton::OnClick() {
    // Asked again at the click, because the advert may have gone since the last check.
    if (!IsAdAvailable()) {
        onAdStartNoAds.Raise();
        return;
    }
    onAdStarted.Raise();
    Quorlent::ShowRewarded(adId, {this, &WatchAdButton::OnAdResult});
}

void WatchAdButton::OnAdResult(bool rewarded) {
    if (rewarded) {
        ReportSuccess();
    } else {
        onFail();
        // The advert may need time to load again, so polling resumes if none is available now.
        Recheck(defaultWaitTime);
    }
}

bool WatchAdButton::IsInteractable() const {
    return button->Interactable();
}

void WatchAdButton::ShowWatchState(bool show) const {
    Show(watchAd, show);
}

void WatchAdButton::ShowPrice(bool advert, bool ticket) const {
    // The two labels are switched independently, so both can be off.
    Show(watchAdText, advert);
    Show(rewardTicketAdText, ticket);
}

void WatchAdButtonTicket::Describe(engine::Type<WatchAdButtonTicket>& type) {
    type.Base<WatchAdButton>();
}

void WatchAdButtonTicket::OnEnable() {
    WatchAdButton::OnEnable();
    // Added on enable and removed on disable, so a hidden button does not react to ticket changes.
    Events::Game().OnRewardTicketsUpdated.Add(this, &WatchAdButtonTicket::OnRewardTicketsUpdated);
    // Called once directly, since the number of tickets may have changed while the button was
    // disabled.
    OnRewardTicketsUpdated();
}

void WatchAdButtonTicket::OnDisable() {
    Events::Game().OnRewardTicketsUpdated.Remove(this);
}

void WatchAdButtonTicket::OnRewardTicketsUpdated() {
    const bool hasTicket = HasRewardTicket();
    // An interactable button shows exactly one label, the ticket if there is one; otherwise
    // neither is shown.
    ShowPrice(IsInteractable() && !hasTicket, IsInteractable() && hasTicket);
}

void WatchAdButtonTicket::OnClick() {
    // A ticket is spent without asking, and the advert plays only when there is none.
    if (!TrySpendRewardTicket()) {
        WatchAdButton::OnClick();
        return;
    }
    ReportSuccess();
    // A poll still to come would offer the same reward again.
    SetInteractable(false, true);
}

}  // namespace UI::Elements
