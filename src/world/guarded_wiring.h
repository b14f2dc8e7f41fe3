#pragma once
#include <functional>
#include <string_view>

class LevelElement;

/// Runs `raise`, which raises one of the element's wired events. A listener that fails is logged as an error and the
/// caller goes on, so that one bad wire cannot leave a purchase half made. `event` is how the log names it.
void GuardWiring(const LevelElement& element, std::string_view event, const std::function<void()>& raise);
