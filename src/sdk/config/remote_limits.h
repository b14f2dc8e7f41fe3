#pragma once

struct RemoteGameConfig;

/// Puts the default, with a warning, in place of each number that would leave the game unplayable or take something
/// from the player. The document is cached, so one slip at the service would otherwise outlast the connection.
void ReplaceAbsurdValues(RemoteGameConfig& config);
