#pragma once
#include <cstdint>

namespace Drimsel {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// Haptic feedback. It is off until switched on, and lets at most one request a frame through, paused or not.
class Vibration {
public:
    /// Seconds of real time between two accepted requests.
    static constexpr float HAPTIC_COOLDOWN = 0.001f;

    static bool Enabled();
    static void Toggle(bool enable);

    /// `fallback` asks for a plain vibration on a device that lacks the pattern. Every vibrator so far has them all.
    static void Vibrate(HapticTypes type, bool fallback = false);
    /// A plain vibration of medium length.
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);

    static void ResetHapticCooldown();
    static void Cancel();

    /// One plain vibration, whatever the switch says.
    static void SetupManifest();
};

}  // namespace Drimsel
