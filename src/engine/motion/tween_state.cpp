/*
 * Plays tweens by seeking them to a time. `Launch` puts a state in the shared `playing` list; once
 * a frame `Update` moves on those that no sequence plays, then drops the killed and the nested.
 * `Seek` starts a tween when its delay is over, closes the loops it has passed and hands a
 * fraction to `Show`, which applies the motion or, for a sequence, seeks the items.
 */
#include "engine/motion/tween_state.h"

#include <ranges>

#include "engine/scene/guard.h"

namespace engine {
namespace {

/// So that a tween of a whole number of frames does not take one more through rounding.
constexpr double TimeTolerance = 1e-5;

PerRun<std::vector<std::shared_ptr<TweenState>>> playing;

template <class Chosen>
void KillWhere(bool complete, Chosen chosen) {
    // Walks by index with the count taken first, because a callback may launch tweens: the list
    // may then reallocate, and the newcomers are left alone.
    for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
        const auto& tween = (*playing)[i];
        if (!tween->nested && !tween->killed && chosen(*tween)) Tween(tween).Kill(complete);
    }
}

bool IsPlaying(const std::shared_ptr<TweenState>& tween) {
    return !tween->nested && !tween->killed && tween->target.IsAlive();
}

}  // namespace

Tween TweenState::Launch(Owner target, float duration, Begin begin, Ease ease) {
    const auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = std::max(0.f, duration);
    tween->begin = std::move(begin);
    tween->ease = ease;
    playing->push_back(tween);
    return Tween(tween);
}

float TweenState::TotalLength() const {
    // An endless tween counts as one loop here.
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Seek(double time) {
    elapsed = time;
    if (!target.IsAlive()) Kill();
    if (killed || (!started && time < delay - TimeTolerance)) return;
    if (!started) Start();

    // A started tween may be sought to before its delay, as a sequence running backward does; it
    // then shows its start value.
    const double run = std::max(time - delay, 0.0);
    const bool endless = loops == Tween::Forever;
    const bool atEnd = !endless && time >= TotalLength() - TimeTolerance;
    if (atEnd && completed) return;
    // With a delay of 1, a duration of 2 and 3 loops, time 4.5 gives a run of 3.5: loop 1 at
    // fraction 0.75. `Start` may have changed the duration, so this must come after it.
    const int loop = atEnd ? loops - 1 : duration > 0 ? FloorToInt(run / duration) : loopsDone;

    // One long frame may pass several loops, and each is shown at its end and reported before the
    // next begins.
    while (loopsDone < loop && !killed) {
        Show(loopsDone++, 1);
        Notify(onStepComplete);
        if (loopType != LoopType::Yoyo) Rewind();
    }
    Show(loop, atEnd || duration == 0 ? 1 : Clamp01(static_cast<float>(run / duration - loop)));

    completed = atEnd;
    if (!atEnd) return;
    Notify(onStepComplete);
    Notify(onComplete);
    // A nested tween stays alive, since its sequence may play it again.
    if (!nested) Kill();
}

void TweenState::Complete() {
    // What it calls on the way may ask for the same again.
    if (std::exchange(completing, true)) return;
    // A speed only becomes a length once the tween has started.
    Seek(std::max<double>(elapsed, delay));
    Seek(TotalLength());
    Kill();
}

void TweenState::Start() {
    started = true;
    if (begin && !Guard("a tween", target, [this] { motion = begin(relative); })) Kill();
    // A distance of 10 at speed 4 lasts 2.5 s; a speed of 0 ends at once.
    if (speedBased) duration = duration > 0 ? motion.distance / duration : 0;
}

void TweenState::Show(int loop, float fraction) {
    if (killed || !target.IsAlive()) return;
    // Reversed before easing, so the way back retraces the way out.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    // The last key's time is stretched to the end of the loop, whatever the curve's length.
    const float eased = curve ? curve->Evaluate(fraction * (curve->IsEmpty() ? 1 : curve->Keys().back().time))
                              : Evaluate(ease, fraction);
    if (!motion.apply) return ShowItems(eased * duration);

    const float progress = loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
    if (!Guard("a tween", target, [&] { motion.apply(progress); })) Kill();
}

void TweenState::ShowItems(float time) {
    // Where two move the same value, the one nearer to `time` must have the last word.
    const float previous = std::exchange(itemsShownAt, time);
    const bool backward = time < previous;
    for (std::size_t i = 0; i < items.size() && !killed; ++i) {
        // Copies the item, so it stays valid if a callback inserts into `items`.
        const auto [start, tween] = items[backward ? items.size() - 1 - i : i];
        // Going back from 2.5 to 1.5, an item that starts at 2 is still sought, to -0.5, and so
        // returns to its start value.
        if (std::max(time, previous) >= start - TimeTolerance) tween->Seek(time - start);
    }
}

/// The next loop of a sequence plays its items again, from the start values that they found the first time.
void TweenState::Rewind() {
    itemsShownAt = 0;
    // In reverse, so that where items share a value the earliest one's start value is written
    // last.
    for (const Item& item : items | std::views::reverse) {
        TweenState& tween = *item.tween;
        tween.completed = false;
        tween.loopsDone = 0;
        tween.Rewind();
        if (tween.started && tween.motion.apply) tween.Show(0, 0);
    }
}

void TweenState::Notify(const Callback<>& callback) const {
    if (callback && !killed) Guard("a tween's callback", callback.GetOwner(), callback);
}

void TweenState::Kill() {
    if (std::exchange(killed, true)) return;
    for (const Item& item : items) item.tween->Kill();
}

void Tween::Kill(bool complete) const {
    const auto tween = state.lock();
    if (!tween) return;
    if (complete && tween->loops != Forever) {
        tween->Complete();
    } else {
        tween->Kill();
    }
}

namespace Tweens {

void Kill(Owner target, bool complete) {
    KillWhere(complete, [target](const TweenState& tween) { return tween.target == target; });
}

void KillAll(bool complete) {
    KillWhere(complete, [](const TweenState&) { return true; });
}

int Count() {
    return static_cast<int>(std::ranges::count_if(*playing, IsPlaying));
}

void Update() {
    for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
        // Refers to the state and not to the list's slot, so a launch from a callback cannot
        // invalidate it. Erasing waits until the walk is over.
        TweenState& tween = *(*playing)[i];
        if (tween.nested) continue;
        if (!tween.target.IsAlive()) tween.Kill();
        const float delta = tween.realTime ? Time::RealDelta() : Time::Delta();
        if (delta > 0) tween.Seek(tween.elapsed + delta);
    }
    std::erase_if(*playing, [](const auto& tween) { return tween->killed || tween->nested; });
}

}  // namespace Tweens
}  // namespace engine
