#pragma once
#include "engine/scene/callback.h"

namespace QuorlentSpace::QuorlentServerManager {

inline constexpr int noServerTime = -1;

/// Asks the publisher's service for the time, off the frame. `onDone` gets Unix seconds, or `noServerTime`, on the main
/// thread and at most 3 s later.
void GetServerTime(engine::Callback<int> onDone);

}  // namespace QuorlentSpace::QuorlentServerManager
