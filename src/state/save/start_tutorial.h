#pragma once
#include <string>

/// The first minutes of a new profile, during which nothing is offered to the player.
namespace StartTutorial {

/// Ends it, if it is still running and this is the milestone that the remote configuration names.
void OnMilestoneReached(const std::string& milestoneId);

/// Ends it for a player whose saves show that they are past it.
void CheckState();

}  // namespace StartTutorial
