#pragma once
#include <exception>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {

/// Logs `error` as an exception that left `what` ("OnFrame", "tween callback") of `who`.
void ReportException(const std::exception& error, std::string_view what, Owner who = {});

/// The boundary between the engine and game code: an exception is logged and the frame goes on.
/// Returns whether `call` ran to its end.
template <class Call>
bool Guard(std::string_view what, Owner who, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportException(error, what, who);
        return false;
    }
}

}  // namespace engine
