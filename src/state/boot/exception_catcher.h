#pragma once
#include "engine/platform/log.h"

namespace Core::ExceptionCatcher {

/// A log hook: sends the saves to analytics when an exception is logged, so that it can be reproduced.
/// At most once in five seconds.
void LogCallback(const engine::Log::Entry& entry);

}  // namespace Core::ExceptionCatcher
