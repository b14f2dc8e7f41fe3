#pragma once
#include "engine/scene/component.h"

/// Measures how long the game runs while the publisher's service cannot be reached, and reports that as
/// "offline_time" once the service answers again, in this run or a later one.
namespace QuorlentSpace::QuorlentOfflineManager {

/// Asks for the server time a second after each answer.
void StartTracking(engine::Component& host);
void CancelOfflineTask();

}  // namespace QuorlentSpace::QuorlentOfflineManager
