/*
 * Gathers logged errors through a hook and reports those still held on destruction as test
 * failures. Taking an error removes it from the list, so it no longer counts.
 */
#include "support/log_watcher.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

LogWatcher::~LogWatcher() {
    for (const std::string& error : errors) ADD_FAILURE() << "Logged: " << error;
}

void LogWatcher::Watch() {
    // Without this, watching twice in one run would note each error twice.
    engine::Log::RemoveHooks(this);
    engine::Log::AddHook(this, [this](const engine::Log::Entry& entry) {
        if (entry.level >= engine::Log::Level::Error) errors.push_back(entry.message + " " + entry.place);
    });
}

int LogWatcher::Take(std::string_view text) {
    return static_cast<int>(
        std::erase_if(errors, [text](const std::string& error) { return error.find(text) != std::string::npos; }));
}
