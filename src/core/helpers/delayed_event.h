#pragma once
#include <string>

#include "engine/scene/event.h"

namespace engine {
template <class T>
class Type;
}

using IntEvent = engine::Event<int>;
using StringEvent = engine::Event<const std::string&>;

/// A wired event whose owner waits before raising it, unless the delay is zero or less.
struct DelayedEvent {
    static void Describe(engine::Type<DelayedEvent>& type);

    float eventDelay = 0;  ///< Seconds of game time.
    engine::Event<> action;
};
