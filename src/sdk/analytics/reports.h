#pragma once
#include <string>

#include "engine/scene/routine.h"

/// The analytics events that follow the player's progress.
namespace QuorlentSpace::Reports {

/// Also remembers the level, across runs, for the events that name none.
void LevelStart(int level, const std::string& context);
void LevelComplete(int level, const std::string& context);
void LevelFail(int level, const std::string& context);
/// Also remembers the stage.
void StageStart(int level, int stage, const std::string& context);
void Currency(const std::string& eventName, int amount, int total, const std::string& place);

/// Samples the frame rate once a second and sends the samples as "ping": every 20 s, and when a level starts or
/// ends, so that no report mixes play with menus. Never ends.
engine::Routine PingRoutine();

}  // namespace QuorlentSpace::Reports
