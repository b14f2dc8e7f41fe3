#pragma once
#include "app/app.h"

namespace CLI {
class App;
}

/// Adds the options that the game and the driver share, and gives `settings` their defaults.
void AddCommonOptions(CLI::App& parser, App::Settings& settings);
