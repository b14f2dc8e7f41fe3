#pragma once
#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode {
    Shortest,      ///< To the given angles, by the shortest way.
    Beyond360,     ///< To the given angles as numbers, so 720 is two turns.
    LocalAxisAdd,  ///< By the given angles, about the object's own axes.
    WorldAxisAdd,
};

/// A handle to a change over time, or to a sequence of them. True until it has completed, been killed or lost its
/// target; after that every operation is harmless. A tween first moves in the frame's tween pass, and reads its start
/// value then, after its delay. It goes on when its target is inactive, and stopping routines does not touch it.
/// `co_await` waits for its end.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    explicit operator bool() const;

    /// Out-quad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    /// The duration is a speed, in units a second.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;

    /// After each loop, and after the last. Each replaces the one set before, and is dropped when `owner` has died.
    Tween OnStepComplete(Owner owner, std::function<void()> call) const;
    Tween OnComplete(Owner owner, std::function<void()> call) const;

    /// For a sequence, which takes the tween over. `Join` starts it together with the one appended last.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Owner owner, std::function<void()> call) const;

    /// With `complete` it first jumps to its end and calls `OnComplete`, unless it loops for ever.
    void Kill(bool complete = false) const;

    /// What `co_await tween` runs.
    Routine Finish() const;

private:
    std::weak_ptr<TweenState> state;
};

/// The first parameter of each is the target: what `Kill` finds the tween by, and what it dies with.
namespace Tweens {

Tween Move(SceneObject& object, Vec3 to, float duration);
Tween LocalMove(SceneObject& object, Vec3 to, float duration);
/// Along one axis (0 is x), leaving the others alone.
Tween MoveAxis(SceneObject& object, int axis, float to, float duration);
/// `jumps` arcs of height `power` over the straight way. Linear unless set.
Tween Jump(SceneObject& object, Vec3 to, float power, int jumps, float duration);
Tween LocalJump(SceneObject& object, Vec3 to, float power, int jumps, float duration);
Tween Rotate(SceneObject& object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(SceneObject& object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween Rotate(SceneObject& object, Quat to, float duration);
Tween Scale(SceneObject& object, Vec3 to, float duration);

/// These swing about the local rotation they find and end on it. `vibrato` is swings a second;
/// `elasticity` is how far a punch swings back through its start.
Tween PunchRotation(SceneObject& object, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakeRotation(SceneObject& object, Vec3 degrees, float duration, int vibrato = 10);

/// Any float, `Vec2`, `Vec3` or `Color`: `Tweens::To<float>(group, get, set, 0, 0.3f)` is a fade.
template <class T>
Tween To(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float duration);
Tween Float(Owner target, float from, float to, float duration, std::function<void(float)> set);

Tween Sequence(Owner target);
/// Waits in game time unless `SetRealTime` is said.
Tween DelayedCall(Owner target, float seconds, std::function<void()> call);

/// An object and each of its components are different targets.
void Kill(Owner target, bool complete = false);
void KillAll(bool complete = false);
int Count();

/// For the frame loop.
void Update();

}  // namespace Tweens
}  // namespace engine
