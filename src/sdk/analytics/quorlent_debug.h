#pragma once
#include "engine/platform/log.h"

namespace QuorlentSpace::QuorlentDebug {

/// The SDK's log hook: reports a logged exception as an analytics event, at most once in 5 s.
void LogCallback(const engine::Log::Entry& entry);

}  // namespace QuorlentSpace::QuorlentDebug
