/*
 * Passes haptic requests to `VibrationManager` through one gate, which checks the switch and the
 * cooldown. The three `Vibrate` overloads share it, so a request through one holds back the others
 * too. `Cancel` and `SetupManifest` go round it.
 */
#include "core/haptics/vibration.h"

#include "core/haptics/vibration_manager.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace Drimsel {
namespace {

using Vibrations::VibrationManager;

struct Gate {
    bool enabled = false;
    double hapticAvailableTime = 0;  ///< Real time.
};

engine::PerRun<Gate> gate;

// A pass also starts the next cooldown, so ask just once for each request. One accepted at 5
// seconds blocks others until 5.001.
bool PassGate() {
    if (!gate->enabled || engine::Time::RealNow() < gate->hapticAvailableTime) return false;
    Vibration::ResetHapticCooldown();
    return true;
}

}  // namespace

bool Vibration::Enabled() {
    return gate->enabled;
}

void Vibration::Toggle(bool enable) {
    gate->enabled = enable;
}

void Vibration::Vibrate(HapticTypes type, bool fallback) {
    if (PassGate()) VibrationManager::Haptic(type, fallback);
}

void Vibration::Vibrate() {
    if (PassGate()) VibrationManager::Vibrate();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (PassGate()) VibrationManager::Vibrate(milliseconds);
}

// Starts a new wait from now rather than clearing the current one.
void Vibration::ResetHapticCooldown() {
    gate->hapticAvailableTime = engine::Time::RealNow() + HAPTIC_COOLDOWN;
}

void Vibration::Cancel() {
    VibrationManager::AndroidCancelVibrations();
}

void Vibration::SetupManifest() {
    VibrationManager::Vibrate();
}

}  // namespace Drimsel
