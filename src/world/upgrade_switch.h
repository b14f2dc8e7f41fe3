#pragma once

namespace engine {
class SceneObject;
}

/// The remote configuration can switch all upgrades of workers and holders off.
bool AreUpgradesEnabled();
/// True when they are off, and `upgrade` with them.
bool DeactivateIfUpgradesAreOff(engine::SceneObject& upgrade);
