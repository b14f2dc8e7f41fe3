#pragma once
#include "engine/scene/component.h"

/// One thing that the tutorial asks of the player. Wire the events that mean it is done (a job's, a bin's, a stack's)
/// to `Pass`; the step that is showing passes and switches itself off, the others ignore the call.
class TutorialStep : public engine::Component {
public:
    static void Describe(engine::Type<TutorialStep>& type);

    /// Does nothing unless this step is showing, so that one event can end whichever of several steps is current.
    void Pass();

private:
    engine::Event<> onPassed;  ///< Wire it to the next step's `SetActive`.
};
