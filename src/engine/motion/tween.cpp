/*
 * Turns calls on a `Tween` handle into writes to the `TweenState` behind it. The handle holds a
 * weak pointer, so a setter locks it first, writes nothing once the state is gone, and returns a
 * handle to the same state for chaining. The sequence calls place items by time and grow the
 * sequence's duration.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_state.h"

namespace engine {
namespace {

template <class Field, class Value>
Tween With(const std::weak_ptr<TweenState>& state, Field TweenState::* field, Value value) {
    if (const auto tween = state.lock()) (*tween).*field = std::move(value);
    return Tween(state);
}

Routine WaitWhilePlaying(Tween tween) {
    while (tween) co_await NextFrame{};
}

}  // namespace

Tween::operator bool() const {
    const auto tween = state.lock();
    return tween && !tween->killed && tween->target.IsAlive();
}

Tween Tween::SetEase(Ease ease) const {
    // `Show` prefers a curve to an ease, so a curve set earlier must go or the new ease would have
    // no effect.
    With(state, &TweenState::curve, std::nullopt);
    return With(state, &TweenState::ease, ease);
}

Tween Tween::SetEase(Curve curve) const {
    return With(state, &TweenState::curve, std::move(curve));
}
Tween Tween::SetDelay(float seconds) const {
    return With(state, &TweenState::delay, std::max(0.f, seconds));
}

Tween Tween::SetLoops(int count, LoopType type) const {
    With(state, &TweenState::loopType, type);
    // Any negative count means for ever, and 0 becomes 1.
    return With(state, &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
}

Tween Tween::SetRelative(bool relative) const {
    return With(state, &TweenState::relative, relative);
}
Tween Tween::SetSpeedBased(bool speedBased) const {
    return With(state, &TweenState::speedBased, speedBased);
}
Tween Tween::SetRealTime(bool realTime) const {
    return With(state, &TweenState::realTime, realTime);
}

Tween Tween::OnStepComplete(Owner owner, std::function<void()> call) const {
    return With(state, &TweenState::onStepComplete, Callback<>(owner, std::move(call)));
}
Tween Tween::OnComplete(Owner owner, std::function<void()> call) const {
    return With(state, &TweenState::onComplete, Callback<>(owner, std::move(call)));
}

Tween Tween::Append(const Tween& tween) const {
    const auto sequence = state.lock();
    if (!sequence) return *this;
    // Noted before `Insert` grows the duration, so that `Join` finds this start. On a sequence of
    // 2 s, appending 1 s starts at 2 and gives 3; joining 4 s then also starts at 2 and gives 6.
    sequence->lastAppendedAt = sequence->duration;
    return Insert(sequence->duration, tween);
}

Tween Tween::Join(const Tween& tween) const {
    const auto sequence = state.lock();
    return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    const auto sequence = state.lock();
    const auto item = tween.state.lock();
    if (!sequence || !item) return *this;
    item->nested = true;
    // An endless item is cut to one loop. Its length is read once, below, so delay and loops
    // belong before the insertion.
    item->loops = std::max(item->loops, 1);
    sequence->items.insert(std::ranges::upper_bound(sequence->items, atSeconds, {}, &TweenState::Item::start),
                           {atSeconds, item});
    sequence->duration = std::max(sequence->duration, atSeconds + item->TotalLength());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto sequence = state.lock()) {
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += std::max(0.f, seconds);
    }
    return *this;
}

Tween Tween::AppendCallback(Owner owner, std::function<void()> call) const {
    // Without this check a finished sequence would leave the new call to play by itself.
    return *this ? Append(Tweens::DelayedCall(owner, 0, std::move(call))) : *this;
}

Routine Tween::Finish() const {
    return WaitWhilePlaying(*this);
}

}  // namespace engine
