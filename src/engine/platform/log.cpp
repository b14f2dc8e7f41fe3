/*
 * Formats entries for standard error and passes them on to the hooks, which are kept per run,
 * whereas the print threshold and the re-entry flag are plain globals.
 */
#include "engine/platform/log.h"

#include <array>
#include <cstdio>

#include "engine/scene/event.h"
#include "engine/scene/guard.h"
#include "engine/scene/per_run.h"

namespace engine::Log {
namespace {

PerRun<Event<const Entry&>> hooks;
Level printedFrom = Level::Info;
bool inHook = false;

void Print(const Entry& entry) {
    // Indexed by the numeric value of Level, so the order must match the enum.
    constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
    const std::string place = entry.place.empty() ? "" : fmt::format(" (in {})", entry.place);
    const std::string line =
        fmt::format("{}{}{}\n", Prefixes[static_cast<std::size_t>(entry.level)], entry.message, place);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(const Entry& entry) {
    if (entry.level >= printedFrom) Print(entry);
    // An entry written by a hook is printed but not raised again; otherwise a hook that logs would
    // call itself without end.
    if (inHook) return;
    inHook = true;
    hooks->Raise(entry);
    inHook = false;
}

void AddHook(Owner owner, std::function<void(const Entry&)> hook) {
    hooks->Add(owner, [owner, hook = std::move(hook)](const Entry& entry) {
        Guard("a log hook", owner, [&] { hook(entry); });
    });
}

void RemoveHooks(Owner owner) {
    hooks->Remove(owner);
}

void PrintFrom(Level level) {
    printedFrom = level;
}

}  // namespace engine::Log
