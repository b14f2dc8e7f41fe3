/*
 * Builds the ready-made tweens. Each factory hands `TweenState::Launch` a function that runs when
 * the tween starts, reads the start value then, and returns a `Motion`: a closure that writes the
 * value for a given progress and, for most, the distance that a speed-based tween divides by its
 * speed. `Change`, `Hop`, `Turn` and `Swing` hold the shared arithmetic, and pairs of member
 * pointers choose which part of the pose they work on. A sequence has no such function and only
 * plays its items.
 */
#include "engine/motion/tween_state.h"

namespace engine::Tweens {
namespace {

/// One vector of an object's pose.
struct Channel {
    // The getter and setter must speak of the same space, because what is read at the start is the
    // base of what is written on each step.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Channel WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel LocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};
constexpr Channel LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

struct Orientation {
    Quat (SceneObject::*get)() const;
    void (SceneObject::*set)(Quat);
};

constexpr Orientation WorldRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Orientation LocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

// These overloads let `To` measure the way from start to end in its own value type. For a colour,
// alpha counts like the other channels.
float Magnitude(float value) {
    return std::abs(value);
}
float Magnitude(Vec2 value) {
    return Length(value);
}
float Magnitude(Vec3 value) {
    return Length(value);
}
float Magnitude(Color value) {
    return glm::length(Vec4(value.r, value.g, value.b, value.a));
}

/// Ends exactly on `to`.
template <class T>
T Between(T from, T to, float progress) {
    // Interpolation may miss the end by rounding, so a progress of exactly 1 returns `to` itself.
    // Other progress, also beyond 1, extrapolates.
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

// The closures below may hold the object by reference, because a tween never runs once its target has died.

Tween Change(SceneObject& object, Channel channel, Vec3 to, float duration) {
    return To<Vec3>(
        object, [&object, channel] { return (object.*channel.get)(); },
        [&object, channel](Vec3 value) { (object.*channel.set)(value); }, to, duration);
}

Tween Hop(SceneObject& object, Channel channel, Vec3 to, float power, int jumps, float duration) {
    const auto begin = [=, &object](bool relative) {
        const Vec3 from = (object.*channel.get)();
        const Vec3 end = relative ? from + to : to;
        const auto apply = [=, &object](float progress) {
            // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) peaks at 1 in its
            // middle. With 2 jumps, progress 0.25 gives arc 0.5 and the full `power`; at progress
            // 1 the height is 0 again. Fewer than 1 jump counts as 1.
            const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
            (object.*channel.set)(Between(from, end, progress) + Up * (4 * power * arc * (1 - arc)));
        };
        // The straight distance, without the height of the arcs.
        return Motion{apply, Distance(from, end)};
    };
    return TweenState::Launch(object, duration, begin, Ease::Linear);
}

Tween Turn(SceneObject& object, Orientation orientation, Vec3 degrees, float duration, RotateMode mode) {
    return TweenState::Launch(object, duration, [=, &object](bool relative) {
        const Quat from = (object.*orientation.get)();
        const Vec3 fromAngles = EulerAngles(from);
        Vec3 turn = degrees;
        // From 90 to 720 this turns by 630. When relative, the degrees are already the turn, so
        // neither correction applies.
        if (!relative && mode == RotateMode::Beyond360) turn -= fromAngles;
        if (!relative && mode == RotateMode::Shortest) {
            // Each axis takes its own shorter way: from 350 to 10 it turns by 20, not by -340.
            for (int axis = 0; axis < 3; ++axis) turn[axis] = DeltaAngle(fromAngles[axis], degrees[axis]);
        }
        // The order of the product picks the axes: the turn on the right is about the object's
        // own, on the left about those of the space that `orientation` is in. The other modes add
        // to the Euler angles number by number, which is what allows several full turns.
        const auto apply = [=, &object](float progress) {
            (object.*orientation.set)(mode == RotateMode::LocalAxisAdd   ? from * Euler(turn * progress)
                                      : mode == RotateMode::WorldAxisAdd ? Euler(turn * progress) * from
                                                                         : Euler(fromAngles + turn * progress));
        };
        return Motion{apply, Length(turn)};
    });
}

/// Passes through the offsets that `peak` gives for each swing, each weaker than the last, and comes back.
template <class Peak>
Tween Swing(SceneObject& object, Channel channel, float duration, int vibrato, Peak peak) {
    // At least 2 swings, so that there is one peak between leaving and returning. With `vibrato`
    // 10 and a duration of 0.5 there are 5 swings, and peaks 1 to 4 are scaled by 1, 0.8, 0.6 and
    // 0.4. The first and last offsets are not filled in, because they are the rest pose.
    const int swings = std::max(FloorToInt(static_cast<float>(vibrato) * duration), 2);
    std::vector<Vec3> offsets(swings + 1);
    for (int i = 1; i < swings; ++i)
        offsets[i] = peak(i) * (1 - static_cast<float>(i - 1) / static_cast<float>(swings));

    const auto begin = [=, &object](bool) {
        // `rest` is read when the tween starts, but the offsets were fixed at launch, so every
        // loop repeats the same swings. `peak` is not kept, and may therefore refer to the
        // caller's locals.
        return Motion{[=, &object, rest = (object.*channel.get)()](float progress) {
            const float place = Clamp01(progress) * static_cast<float>(swings);
            // At progress 1 `place` equals `swings`; the limit keeps it in the last swing, at its
            // end, and the index below inside the list.
            const int swing = std::min(FloorToInt(place), swings - 1);
            (object.*channel.set)(rest + Between(offsets[swing], offsets[swing + 1],
                                                 SmoothStep(0, 1, place - static_cast<float>(swing))));
        }};
    };
    return TweenState::Launch(object, duration, begin, Ease::Linear);
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float duration) {
    return Change(object, WorldPosition, to, duration);
}

Tween LocalMove(SceneObject& object, Vec3 to, float duration) {
    return Change(object, LocalPosition, to, duration);
}

Tween MoveAxis(SceneObject& object, int axis, float to, float duration) {
    // Thrown at the call, before anything is launched.
    if (axis < 0 || axis > 2) throw std::out_of_range("an axis is 0, 1 or 2");
    const auto set = [&object, axis](float value) {
        // Reads the position afresh on each step, so that tweens on the other axes can run at the
        // same time.
        Vec3 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
    };
    return To<float>(object, [&object, axis] { return object.Position()[axis]; }, set, to, duration);
}

Tween Jump(SceneObject& object, Vec3 to, float power, int jumps, float duration) {
    return Hop(object, WorldPosition, to, power, jumps, duration);
}

Tween LocalJump(SceneObject& object, Vec3 to, float power, int jumps, float duration) {
    return Hop(object, LocalPosition, to, power, jumps, duration);
}

Tween Rotate(SceneObject& object, Vec3 degrees, float duration, RotateMode mode) {
    return Turn(object, WorldRotation, degrees, duration, mode);
}

Tween LocalRotate(SceneObject& object, Vec3 degrees, float duration, RotateMode mode) {
    return Turn(object, LocalRotation, degrees, duration, mode);
}

Tween Rotate(SceneObject& object, Quat to, float duration) {
    return TweenState::Launch(object, duration, [=, &object](bool relative) {
        const Quat from = object.Rotation();
        // A relative turn is applied on the right, so it is about the object's own axes.
        const Quat end = relative ? from * to : to;
        return Motion{[=, &object](float progress) { object.SetRotation(SlerpUnclamped(from, end, progress)); },
                      Angle(from, end)};
    });
}

Tween Scale(SceneObject& object, Vec3 to, float duration) {
    return Change(object, LocalScale, to, duration);
}

// With 10 degrees, elasticity 0.5 and 5 swings, the offsets are 10, -4, 6, -2 and then 0.
Tween PunchRotation(SceneObject& object, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Swing(object, LocalAngles, duration, vibrato,
                 [=](int swing) { return swing % 2 == 1 ? degrees : -degrees * Clamp01(elasticity); });
}

Tween ShakeRotation(SceneObject& object, Vec3 degrees, float duration, int vibrato) {
    static PerRun<Random> random;
    Vec3 last;
    return Swing(object, LocalAngles, duration, vibrato, [&](int) {
        const Vec3 direction = random->OnUnitSphere();
        // Flipped when it leans the same way as the one before, so that successive directions are
        // never less than a right angle apart.
        last = Dot(direction, last) > 0 ? -direction : direction;
        return last * degrees;
    });
}

template <class T>
Tween To(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return TweenState::Launch(target, duration, [get = std::move(get), set = std::move(set), to](bool relative) {
        const T from = get();
        const T end = relative ? from + to : to;
        return Motion{[=](float progress) { set(Between(from, end, progress)); }, Magnitude(end - from)};
    });
}

// The template's body is only visible here, so a further value type needs its own line, as well as
// a `Magnitude`.
template Tween To(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween To(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Float(Owner target, float from, float to, float duration, std::function<void(float)> set) {
    // The getter gives the constant `from`, so a relative tween ends at `from + to`.
    return To<float>(target, [from] { return from; }, std::move(set), to, duration);
}

Tween Sequence(Owner target) {
    // With no begin function `motion.apply` stays empty, which is how `Show` knows a sequence. The
    // duration starts at 0 and grows as items are added.
    return TweenState::Launch(target, 0, {}, Ease::Linear);
}

Tween DelayedCall(Owner target, float seconds, std::function<void()> call) {
    // An empty sequence whose interval is the wait. The call sits in `onStepComplete`, so it runs
    // after each loop and leaves `OnComplete` free for the caller, while setting another
    // `OnStepComplete` would replace it.
    return Sequence(target).AppendInterval(seconds).OnStepComplete(target, std::move(call));
}

}  // namespace engine::Tweens
