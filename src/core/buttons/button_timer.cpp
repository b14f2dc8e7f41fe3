/*
 * Runs two clocks down together, one for the label and one for the next check. A set `onCheck` is
 * also what keeps them running.
 */
#include "core/buttons/button_timer.h"

#include "engine/data/type.h"
#include "engine/widgets/text.h"

void ButtonTimer::Describe(engine::Type<ButtonTimer>& type) {
    type.Field("text", &ButtonTimer::text).Action("Stop", &ButtonTimer::Stop);
}

void ButtonTimer::SetWatch(float seconds, float checkSeconds, engine::Callback<> check) {
    onCheck = std::move(check);
    time = seconds;
    checkTime = checkSeconds;
    untilCheck = checkSeconds;
}

void ButtonTimer::OnFrame() {
    if (!onCheck) return;
    time -= engine::Time::RealDelta();
    untilCheck -= engine::Time::RealDelta();
    // Rounded down and held at 0: 2.9 seconds left reads 2, and -0.5 reads 0.
    if (text) text->SetText(std::to_string(std::max(engine::FloorToInt(time), 0)));

    if (untilCheck <= 0) {
        // Reset before the call, so that a check which calls `SetWatch` keeps its new interval.
        untilCheck = checkTime;
        onCheck();
    }
}
