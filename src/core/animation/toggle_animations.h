#pragma once
#include "core/animation/execute_on_type.h"
#include "core/helpers/curves.h"
#include "core/transitions/custom_animator.h"

/// Base of the components that take `target` from one state to another and, on the next call, back.
class ToggleAnimation : public engine::Component {
public:
    static void Describe(engine::Type<ToggleAnimation>& type);

    /// Whether it counts as being in its second state.
    bool IsToggled() const { return active; }

    engine::Event<> onStart;
    engine::Event<> onEnd;

protected:
    ToggleAnimation() = default;

    /// For the end of a transition, when only a finished one counts as a toggle.
    void EndAndFlip();

    engine::Curve curve = Curves::Linear();
    engine::Ref<engine::SceneObject> target;
    bool active = false;

    CustomAnimator::Handles routines;
};

/// Transitions play on `target`, but the jumps to either scale apply to the component's own object.
class ScaleAnimation : public ToggleAnimation {
public:
    static void Describe(engine::Type<ScaleAnimation>& type);

    /// Counts as toggled at once, even during the delay.
    void Scale(bool animate);
    /// These two do not toggle.
    void ScaleIn(bool animate);
    void ScaleBack(bool animate);

private:
    void OnCreate() override;
    void OnStart() override;

    void GoTo(engine::Vec3 from, engine::Vec3 to, bool animate);

    ExecuteOnType executeOn = ExecuteOnType::Manual;
    float scaleTime = 1;
    float delay = 0;
    engine::Vec3 fromScale;
    engine::Vec3 toScale;
};

class RotateAnimation : public ToggleAnimation {
public:
    static void Describe(engine::Type<RotateAnimation>& type);

    /// A call during the turn starts the same turn again. Without `animate` it is the component's own object that
    /// turns, and no event is raised.
    void Rotate(bool animate);

private:
    float rotateTime = 1;
    engine::Vec3 fromEuler;
    engine::Vec3 toEuler;
    bool localRotation = false;
};

/// Between wherever `target` stands and `toTransform`.
class MoveAnimation : public ToggleAnimation {
public:
    static void Describe(engine::Type<MoveAnimation>& type);

    /// Without `animate` no event is raised.
    void Move(bool animate);

private:
    float moveTime = 1;
    engine::Ref<engine::SceneObject> toTransform;

    engine::Vec3 targetStartPosition;
};
