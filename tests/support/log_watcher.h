#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

/// Fails the test on each logged error or exception that the test has not taken.
class LogWatcher : public engine::Entity {
public:
    LogWatcher() { Watch(); }
    ~LogWatcher() override;

    /// Log hooks end with the run: say this again after a restart.
    void Watch();
    /// Takes the errors and exceptions whose message or place contains `text`, and tells how many there were.
    int Take(std::string_view text);

private:
    std::vector<std::string> errors;
};
