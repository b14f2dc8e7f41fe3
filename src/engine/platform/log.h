#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/ref.h"

/// The log goes to standard error. Main thread only.
namespace engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level = Level::Info;
    std::string message;
    std::string place;  ///< Of an exception: the hook, routine or callback that it left.
};

void Write(const Entry& entry);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Info, fmt::format(format, std::forward<Args>(args)...), {}});
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Warning, fmt::format(format, std::forward<Args>(args)...), {}});
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Error, fmt::format(format, std::forward<Args>(args)...), {}});
}

/// Hooks see every entry, except those that a hook itself writes, until their owner dies or the run ends.
void AddHook(Owner owner, std::function<void(const Entry&)> hook);
void RemoveHooks(Owner owner);

/// Entries below `level` reach the hooks but not standard error.
void PrintFrom(Level level);

}  // namespace engine::Log
