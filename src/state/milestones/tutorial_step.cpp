/*
 * Ends a tutorial step when an event, found by name on another object, is raised. Enabling looks
 * the event up and listens, `Pass` hides the step and then announces it, and disabling stops
 * listening. `CheckEvent` uses the same lookup, so it reports the wiring errors for which
 * `OnEnable` would throw.
 */
#include "state/milestones/tutorial_step.h"

#include <fmt/core.h>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void TutorialStep::Describe(engine::Type<TutorialStep>& type) {
    type.Field("source", &TutorialStep::source)
        .Field("event", &TutorialStep::event)
        .Field("onPassed", &TutorialStep::onPassed)
        .Action("Pass", &TutorialStep::Pass)
        .Check(&TutorialStep::CheckEvent);
}

void TutorialStep::Pass() {
    if (!Object().IsActive()) return;
    // Hidden before the event is raised, so a second `Pass` from within a handler returns at the
    // check above.
    Object().SetActive(false);
    onPassed.Raise();
}

void TutorialStep::OnEnable() {
    std::string problem;
    if (engine::EventBase* found = FindEvent(problem)) {
        found->Listen(this, [this] { Pass(); });
    } else if (!problem.empty()) {
        // A null result without a problem means that neither field is set, which is allowed.
        throw std::runtime_error(problem);
    }
}

void TutorialStep::OnDisable() {
    // The source may have gone with its zone before the step.
    std::string problem;
    if (engine::EventBase* found = source ? FindEvent(problem) : nullptr) found->Remove(this);
}

engine::EventBase* TutorialStep::FindEvent(std::string& problem) const {
    if (!source && event.empty()) return nullptr;
    if (!source || event.empty()) {
        problem = "a tutorial step needs both a source and an event, or neither";
        return nullptr;
    }
    // "Stack.onTake" gives the type "Stack" and the event "onTake". Without a dot the type stays
    // empty and no component is ruled out by type.
    const auto dot = event.find('.');
    const std::string_view typeName =
        dot == std::string::npos ? std::string_view() : std::string_view(event).substr(0, dot);
    const std::string_view eventName =
        dot == std::string::npos ? std::string_view(event) : std::string_view(event).substr(dot + 1);

    engine::EventBase* found = nullptr;
    for (const auto& component : source->Components()) {
        const engine::TypeInfo& type = component->GetType();
        if (!typeName.empty() && !type.IsA(typeName)) continue;
        // The cast gives the address of the whole object, not of its `Component` base, to go with
        // the type that the component reports.
        engine::EventBase* candidate = type.FindEvent(dynamic_cast<void*>(component.get()), eventName);
        if (!candidate) continue;
        // The search goes on after a match, so that a second one is reported instead of the order
        // of components deciding.
        if (found) {
            problem = fmt::format("several components of {} have \"{}\": name the type", source->Path(), event);
            return nullptr;
        }
        found = candidate;
    }
    if (!found) problem = fmt::format("nothing on {} has the event \"{}\"", source->Path(), event);
    return found;
}

void TutorialStep::CheckEvent(std::vector<std::string>& problems) const {
    std::string problem;
    FindEvent(problem);
    if (!problem.empty()) problems.push_back(problem);
}
