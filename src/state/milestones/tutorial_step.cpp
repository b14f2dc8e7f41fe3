#include "state/milestones/tutorial_step.h"

#include "engine/data/type.h"

void TutorialStep::Describe(engine::Type<TutorialStep>& type) {
    type.Field("onPassed", &TutorialStep::onPassed).Action("Pass", &TutorialStep::Pass);
}

void TutorialStep::Pass() {
    if (!Object().IsActive()) return;
    Object().SetActive(false);
    onPassed.Raise();
}
