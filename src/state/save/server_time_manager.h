#pragma once
#include "engine/scene/callback.h"

namespace Core::ServerTimeManager {

/// Asks the publisher's service for the time without blocking. `onDone` gets Unix seconds, or -1 after any failure.
void GetServerTimeAsync(engine::Callback<int> onDone);

}  // namespace Core::ServerTimeManager
