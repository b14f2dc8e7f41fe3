/*
 * Counts down the seconds given to `Run` and calls back in the first frame that brings them to
 * zero or below.
 */
#include "pawns/buffs/pawn_buff_timer.h"

#include "engine/data/type.h"

void PawnBuffTimer::Describe(engine::Type<PawnBuffTimer>& type) {
    type.AddedByCode();
}

void PawnBuffTimer::Run(float seconds, engine::Callback<> onElapsed) {
    // Even a time of zero waits for the next `OnFrame` before it calls back.
    running = true;
    timeLeft = seconds;
    callback = std::move(onElapsed);
}

void PawnBuffTimer::OnFrame() {
    if (!running) return;
    timeLeft -= engine::Time::Delta();
    running = timeLeft > 0;
    if (!running) callback();
}
