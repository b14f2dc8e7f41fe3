/*
 * Shows the shared VIP countdown and offers a button to look at the car. The timer's started and
 * stopped events scale the display up or down, and while it runs, each frame reads the time left.
 * The button only raises an event.
 */
#include "cars/vip/vip_hud.h"

#include <utility>

#include "cars/vip/rewarded_pit_stop.h"
#include "engine/data/type.h"
#include "engine/widgets/text.h"

void VIPClientTimerUI::Describe(engine::Type<VIPClientTimerUI>& type) {
    type.Field("scaleTweenDuration", &VIPClientTimerUI::scaleTweenDuration)
        .Field("scaleUpEase", &VIPClientTimerUI::scaleUpEase)
        .Field("scaleDownEase", &VIPClientTimerUI::scaleDownEase)
        .Field("timerText", &VIPClientTimerUI::timerText);
}

void VIPClientTimerUI::OnCreate() {
    Object().SetLocalScale(engine::Zero);
    RewardedPitStop::OnVIPClientTimerStarted->Add(this, &VIPClientTimerUI::StartTimerUpdate);
    RewardedPitStop::OnVIPClientTimerStopped->Add(this, &VIPClientTimerUI::StopTimerUpdate);
}

void VIPClientTimerUI::OnDestroy() {
    // The events last for the whole run, longer than this display.
    RewardedPitStop::OnVIPClientTimerStarted->Remove(this);
    RewardedPitStop::OnVIPClientTimerStopped->Remove(this);
}

void VIPClientTimerUI::Toggle(bool running) {
    updateTimer = running;
    // Forgetting the shown value makes the next running frame write the text, even if the second
    // is the same as before.
    shownSeconds.reset();
    // The old tween is killed so that two of them don't drive the scale at once.
    scaleTween.Kill();
    scaleTween = engine::Tweens::Scale(Object(), running ? engine::One : engine::Zero, scaleTweenDuration)
                     .SetEase(running ? scaleUpEase : scaleDownEase);
}

int VIPClientTimerUI::GetTimeInSeconds() {
    // Rounds to the nearest second, so 59.6 shows as a full minute.
    return engine::RoundToInt(*RewardedPitStop::TimeLeftToAcceptVIPOrder);
}

void VIPClientTimerUI::OnFrame() {
    if (!updateTimer) return;
    const int seconds = GetTimeInSeconds();
    // The text is rebuilt only when the whole second changes.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    // 75 seconds give 01:15.
    timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void FocusOnVIPCarButton::Describe(engine::Type<FocusOnVIPCarButton>& type) {
    type.Action("OnFocusOnVIPCarButtonPressed", &FocusOnVIPCarButton::OnFocusOnVIPCarButtonPressed);
}
