#pragma once
#include <functional>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Runs the routines and delayed invocations of all components, in the order in which they were started.
class Routines {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static void StopAll(Component& host);
    static void Invoke(Component& host, float seconds, std::function<void()> call);
    static void CancelInvokes(Component& host);
    static int Count();

    static void ResumeForPhysicsStep();
    static void ResumeForFrame();
    static void ResumeForEndOfFrame();
};

}  // namespace engine
