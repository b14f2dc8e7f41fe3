#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

/// What a tween changes, from the values that it found when it started.
struct Motion {
    /// Takes the eased progress. In an incremental loop that runs on past 1.
    std::function<void(float progress)> apply;
    float distance = 0;  ///< For a tween that is given a speed.
};

/// The timeline behind a `Tween`.
struct TweenState {
    /// Reads the start values.
    using Begin = std::function<Motion(bool relative)>;

    struct Item {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Makes a tween, and has the frame loop play it.
    static Tween Launch(Owner target, float duration, Begin begin, Ease ease = Ease::OutQuad);

    /// With its delay and loops.
    float TotalLength() const;
    /// Goes to that time since its launch.
    void Seek(double time);
    /// Jumps to the end, where it dies.
    void Complete();
    void Kill();

    Owner target;
    float duration = 0;
    Begin begin;
    std::vector<Item> items;  ///< Of a sequence, in order of start.
    float lastAppendedAt = 0;

    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool realTime = false;
    Callback<> onStepComplete;
    Callback<> onComplete;

    double elapsed = 0;
    bool nested = false;  ///< Played by a sequence, and not by the frame loop.
    bool killed = false;

private:
    void Start();
    void Show(int loop, float fraction);
    void ShowItems(float time);
    void Rewind();
    void Notify(const Callback<>& callback) const;

    Motion motion;
    bool started = false;
    bool completing = false;
    bool completed = false;
    int loopsDone = 0;
    float itemsShownAt = 0;
};

}  // namespace engine
