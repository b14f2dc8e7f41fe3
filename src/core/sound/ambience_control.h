#pragma once
#include "core/sound/crossfader.h"
#include "core/sound/sound_types.h"
#include "engine/math/curve.h"

namespace engine {
class AudioMixer;
}
class AudioTrigger;
struct MixerDynamicsData;
struct SoundData;

/// Plays the background loop of the place that the player is in. A new loop comes in loud and then settles.
class AmbienceControl : public engine::Component {
public:
    static void Describe(engine::Type<AmbienceControl>& type);

    /// At the start of a level: runs the whole change into the garage, even from the garage.
    void OnLevelStart();
    /// Does nothing when the state is already in force.
    void OnEnter(AmbientState state);
    void AddTrigger(AudioTrigger& trigger);

    AmbientState CurrentAmbience() const { return currentAmbience; }
    /// The mixer fade and the loop of the state in force.
    engine::Asset<MixerDynamicsData> NextState() const;
    engine::Asset<SoundData> NextLoop() const;

private:
    engine::Routine Crossfade(float duration);
    engine::Routine Settle(engine::Ref<engine::AudioSource> source);

    engine::Asset<engine::AudioMixer> mixer;
    Crossfader::Pair amboSources;
    float settleVolume = 0.15f;
    engine::Curve settleRamp;
    /// A fade's duration is also that of the cross-fade into its loop.
    engine::Asset<MixerDynamicsData> garageDynamics, yardDynamics, outdoorDynamics, officeDynamics, warehouseDynamics;
    engine::Asset<SoundData> garageLoop, scrapyardLoop, outsideLoop, officeLoop, warehouseLoop;

    AmbientState currentAmbience = AmbientState::Garage;
    Crossfader crossfader;
    engine::RoutineHandle transition, crossfade, settling;
};
