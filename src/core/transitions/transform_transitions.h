/*
 * Changes one property of a scene object's pose, with a getter and a setter given as template
 * arguments. Once a frame the base class's routine calls one of the two updates. In lerp mode that
 * blends the stored ends and writes the result. In curve mode it reads the current value, replaces
 * the driven components and writes it back. The aliases at the end choose the property and the
 * space.
 */
#pragma once
#include "core/transitions/custom_transition.h"
#include "engine/scene/component.h"

/// A transition of the part of an object's pose that `Get` reads and `Set` writes. It overshoots where its curve does.
/// In curve mode the curve gives one axis, or all three; for a rotation, Euler angles in degrees.
template <class Value, Value (engine::SceneObject::*Get)() const, void (engine::SceneObject::*Set)(Value)>
class PoseTransition final : public CustomTransition {
public:
    using Target = engine::Ref<engine::SceneObject>;

    PoseTransition(Target target, float duration, Value start, Value end, engine::Curve curve, Callback callback = {},
                   Type type = Type::Linear)
        : CustomTransition(duration, std::move(curve), std::move(callback), type),
          target(target),
          start(start),
          end(end) {}
    // The curve's last key sets the duration. `start` and `end` keep their defaults, as curve mode
    // does not read them.
    PoseTransition(Target target, Axis axis, engine::Curve curve, Callback callback = {}, Type type = Type::Linear)
        : CustomTransition(std::move(curve), std::move(callback), type), target(target), axis(axis) {}
    PoseTransition(Target target, engine::Curve curve, Callback callback = {}, Type type = Type::Linear)
        : PoseTransition(target, Axis::All, std::move(curve), std::move(callback), type) {}

private:
    // Settled at compile time, because a quaternion cannot go through `Driven`, which works on a
    // `Vec3`.
    static constexpr bool IsRotation = std::same_as<Value, engine::Quat>;

    void UpdateLerp(float factor) const override {
        if constexpr (IsRotation) {
            Write(engine::SlerpUnclamped(start, end, factor));
        } else {
            // Unclamped, so that an overshooting curve shows: from 0 to 10, a factor of 1.2 writes
            // 12.
            Write(engine::LerpUnclamped(start, end, factor));
        }
    }

    // The pose is read again on each call, so components the curve does not drive keep what other
    // code has given them.
    void UpdateCurveBased(float value) const override {
        if constexpr (IsRotation) {
            Write(engine::Euler(Driven(engine::EulerAngles(Read()), value)));
        } else {
            Write(Driven(Read(), value));
        }
    }

    // With `Axis::Y`, a current (1, 2, 3) and a value of 5 give (1, 5, 3); with `Axis::All` they
    // give (5, 5, 5).
    engine::Vec3 Driven(engine::Vec3 current, float value) const {
        const auto pick = [&](Axis own, float kept) { return axis == own || axis == Axis::All ? value : kept; };
        return {pick(Axis::X, current.x), pick(Axis::Y, current.y), pick(Axis::Z, current.z)};
    }

    Value Read() const { return std::invoke(Get, *target); }
    void Write(Value value) const { std::invoke(Set, *target, value); }

    Target target;
    Axis axis = Axis::All;
    Value start{};
    Value end{};
};

using TransitionLocalScale =
    PoseTransition<engine::Vec3, &engine::SceneObject::LocalScale, &engine::SceneObject::SetLocalScale>;
using TransitionLocalPosition =
    PoseTransition<engine::Vec3, &engine::SceneObject::LocalPosition, &engine::SceneObject::SetLocalPosition>;
using TransitionPosition =
    PoseTransition<engine::Vec3, &engine::SceneObject::Position, &engine::SceneObject::SetPosition>;
using TransitionLocalRotation =
    PoseTransition<engine::Quat, &engine::SceneObject::LocalRotation, &engine::SceneObject::SetLocalRotation>;
using TransitionRotation =
    PoseTransition<engine::Quat, &engine::SceneObject::Rotation, &engine::SceneObject::SetRotation>;
