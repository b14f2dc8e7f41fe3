#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/data/asset.h"

namespace engine {

template <class T>
class Type;

/// A fader and a low-pass that sources play through, and that itself plays through its parent.
class AudioMixerGroup {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// Both include the ancestors.
    float Gain() const;
    float LowPass() const;

private:
    friend class AudioMixer;

    /// Null when this group does not expose it.
    float* Parameter(std::string_view name) const;

    Asset<AudioMixerGroup> parent;
    std::string volumeParameter;
    std::string lowPassParameter;

    // Content gives the starting values. The game moves them through the mixer for the rest of the run.
    mutable float volume = 0;             ///< Decibels.
    mutable float lowPass = openLowPass;  ///< Hertz.
};

/// What every group plays through last, on the way to the speakers: a volume, then a limiter that holds the wave
/// under a ceiling.
struct MasterBus {
    static void Describe(Type<MasterBus>& type);

    float volume = 0;    ///< Decibels.
    float ceiling = -1;  ///< Decibels of full scale, the wave between the samples included.
};

/// The groups' volumes (in decibels) and low-passes (in hertz) under the names that the groups expose.
class AudioMixer {
public:
    static void Describe(Type<AudioMixer>& type);

    /// An unknown name is a logged error, and reads 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) const;

    const MasterBus& Master() const { return master; }

private:
    float* Parameter(std::string_view name) const;

    std::vector<Asset<AudioMixerGroup>> groups;
    MasterBus master;
};

}  // namespace engine
