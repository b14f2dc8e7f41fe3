/*
 * Holds the player's settings with the values that a new record starts from.
 */
#pragma once
#include "engine/math/scalar.h"

namespace engine {
template <class T>
class Type;
}

/// The record of "Settings.json".
struct SettingsSaveData {
    static void Describe(engine::Type<SettingsSaveData>& type);

    // Clamped to 0..1, so 1.4 is kept as 1. A direct assignment to the field skips this.
    void SetMusicVolume(float volume) { musicVolume = engine::Clamp01(volume); }
    void SetSoundVolume(float volume) { soundVolume = engine::Clamp01(volume); }

    float musicVolume = 1;
    float soundVolume = 1;
    bool musicMuted = false;
    bool soundMuted = false;
    bool hapticsEnabled = true;
    int qualityTierIndex = -1;  ///< Negative until one is chosen.
};
