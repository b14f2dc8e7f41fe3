/*
 * Switches one button between offering a boost and counting it down. ActivateTimer starts the
 * boost and shows the running state; OnFrame then lowers `timer` until CountDown ends the boost,
 * restores the offer and hides the object. While no boost runs, OnFrame may instead be counting
 * towards the offer's withdrawal.
 */
#include "ui/adverts/buff_ad_button.h"

#include "engine/data/type.h"
#include "engine/widgets/text.h"
#include "pawns/boosts/player_buffs.h"

void BuffAdButton::Describe(engine::Type<BuffAdButton>& description) {
    description.Base<WatchAdButtonTicket>()
        .Field("type", &BuffAdButton::type)
        .Field("background", &BuffAdButton::background)
        .Field("activeBackground", &BuffAdButton::activeBackground)
        .Field("activeBuff", &BuffAdButton::activeBuff)
        .Field("timerText", &BuffAdButton::timerText)
        .State("active", &BuffAdButton::active);
}

Buffs::Buff& BuffAdButton::GetBuff() const {
    return *GetComponent<Buffs::Buff>();
}

void BuffAdButton::ActivateTimer() {
    ActivateTimer(GetBuff().Time());
}

void BuffAdButton::ActivateTimer(int seconds) {
    // The offer may have hidden itself while its advert played, and only a shown button ever ends its boost.
    Object().SetActive(true);
    // The availability timer is stopped too, since its next check could make the button clickable
    // again and show the offer during the boost.
    SetInteractable(false, true);
    timer = static_cast<float>(seconds);
    // Cancels a pending withdrawal, which would otherwise resume once the boost has ended.
    autoHideOn = false;
    ShowRunning(true);
    GetBuff().Activate();
}

void BuffAdButton::Reset() {
    SetInteractable(true, false);
    ShowRunning(false);
}

void BuffAdButton::ShowRunning(bool running) {
    active = running;
    ShowWatchState(!running);
    activeBuff->SetActive(running);
    background->SetActive(!running);
    activeBackground->SetActive(running);
}

void BuffAdButton::AutoHide(int seconds, const engine::Callback<>& callback) {
    autoHideOn = true;
    autoHideTimer = static_cast<float>(seconds);
    callback();
}

void BuffAdButton::OnFrame() {
    if (active) {
        CountDown();
    } else if (autoHideOn) {
        autoHideTimer -= engine::Time::Delta();
        if (autoHideTimer <= 0) Object().SetActive(false);
    }
}

void BuffAdButton::CountDown() {
    timer -= engine::Time::Delta();
    // Ends when the rest rounds to zero, so 0.4 seconds left already counts as over.
    const int seconds = std::max(engine::RoundToInt(timer), 0);
    if (seconds == 0) {
        GetBuff().Deactivate();
        // Put back to the offer before it is hidden, so that it is an offer when next shown.
        Reset();
        Object().SetActive(false);
    }
    // 65 seconds read "1:05"; the padding applies to the seconds only.
    timerText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}
