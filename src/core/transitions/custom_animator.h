#pragma once
#include <concepts>
#include <memory>
#include <vector>

#include "core/transitions/custom_transition.h"
#include "engine/scene/component.h"

/// Plays transitions as routines of a host, so they end when its object is deactivated. On a host that is not active,
/// `Play` does nothing at all: it starts nothing, stops nothing and never calls back.
///
///     CustomAnimator::Play(*this, TransitionLocalScale(panel, hideCurve, {this, &Sign::OnHidden}), scaleRoutines);
namespace CustomAnimator {

/// One channel of animation: what is played into it stops what was playing there.
using Handles = std::vector<engine::RoutineHandle>;

/// Takes over a transition of any kind.
class AnyTransition {
public:
    template <std::derived_from<CustomTransition> Kind>
    AnyTransition(Kind transition) : transition(std::make_shared<const Kind>(std::move(transition))) {}

    const CustomTransition* operator->() const { return transition.get(); }

private:
    std::shared_ptr<const CustomTransition> transition;
};

void Play(engine::Component& host, AnyTransition transition, bool unscaledTime = false);
void Play(engine::Component& host, AnyTransition transition, Handles& handles, bool unscaledTime = false);

/// Plays the transitions side by side, and calls back after the longest duration, even if some of them loop.
void Play(engine::Component& host, engine::Callback<> callback, bool unscaledTime,
          const std::vector<AnyTransition>& transitions);
void Play(engine::Component& host, Handles& handles, engine::Callback<> callback, bool unscaledTime,
          const std::vector<AnyTransition>& transitions);

/// What is stopped writes nothing more and does not call back.
void Stop(Handles& handles);

}  // namespace CustomAnimator
