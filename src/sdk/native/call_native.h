#pragma once
#include <exception>
#include <functional>
#include <string_view>

#include "engine/platform/log.h"

namespace QuorlentSpace {

/// Calls a method of a native library. The game must run without any of them, so a failure, or a library that is
/// missing, is only logged. It is logged as an error and not as an exception, whose report would be a native call too.
template <class Library, class Method, class... Args>
void CallNative(std::string_view what, Method method, const Args&... args) {
    try {
        std::invoke(method, Library::Get(), args...);
    } catch (const std::exception& error) {
        engine::Log::Error("The native call {} failed: {}", what, error.what());
    }
}

}  // namespace QuorlentSpace
