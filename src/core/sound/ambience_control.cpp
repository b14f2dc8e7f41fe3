/*
 * Switches the background loop and the mixer settings together whenever the ambient state changes.
 * OnEnter is the way in, both for triggers and for OnLevelStart: it records the state, then starts
 * one routine that cross-fades the loops and another that fades the mixer. Both take their data
 * from currentAmbience through NextState and NextLoop, so the state has to be stored before either
 * is asked. When the cross-fade ends, Settle slowly takes the new loop to its resting volume.
 */
#include "core/sound/ambience_control.h"

#include "core/sound/audio_trigger.h"
#include "core/sound/mixer_dynamics_data.h"
#include "core/sound/sound_system_tools.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type.h"

void AmbienceControl::Describe(engine::Type<AmbienceControl>& type) {
    type.Field("mixer", &AmbienceControl::mixer)
        .Field("amboSources", &AmbienceControl::amboSources)
        .Field("settleVolume", &AmbienceControl::settleVolume)
        .Field("settleRamp", &AmbienceControl::settleRamp)
        .Field("garageDynamics", &AmbienceControl::garageDynamics)
        .Field("yardDynamics", &AmbienceControl::yardDynamics)
        .Field("outdoorDynamics", &AmbienceControl::outdoorDynamics)
        .Field("officeDynamics", &AmbienceControl::officeDynamics)
        .Field("warehouseDynamics", &AmbienceControl::warehouseDynamics)
        .Field("garageLoop", &AmbienceControl::garageLoop)
        .Field("scrapyardLoop", &AmbienceControl::scrapyardLoop)
        .Field("outsideLoop", &AmbienceControl::outsideLoop)
        .Field("officeLoop", &AmbienceControl::officeLoop)
        .Field("warehouseLoop", &AmbienceControl::warehouseLoop)
        .State("currentAmbience", &AmbienceControl::currentAmbience);
}

void AmbienceControl::OnLevelStart() {
    // OnEnter returns early when the state is unchanged. Storing a state other than Garage first
    // makes the next call run in full.
    currentAmbience = AmbientState::Scrapyard;
    OnEnter(AmbientState::Garage);
}

void AmbienceControl::OnEnter(AmbientState state) {
    if (state == currentAmbience) return;
    currentAmbience = state;
    const auto dynamics = NextState();

    crossfade.Stop();
    // The earlier cross-fade is stopped first, or two routines would set the volumes of the same
    // pair of sources. A state without dynamics still changes its loop, with a duration of 0.
    crossfade = Start(Crossfade(dynamics ? dynamics->Duration : 0));
    transition.Stop();
    if (dynamics) transition = Start(SoundSystemTools::MultiFade(mixer, dynamics));
}

void AmbienceControl::AddTrigger(AudioTrigger& trigger) {
    trigger.SetController(this);
}

engine::Asset<MixerDynamicsData> AmbienceControl::NextState() const {
    switch (currentAmbience) {
        case AmbientState::Scrapyard: return yardDynamics;
        case AmbientState::OutDoors: return outdoorDynamics;
        case AmbientState::Office: return officeDynamics;
        case AmbientState::Warehouse: return warehouseDynamics;
        case AmbientState::Garage: break;
    }
    // Garage leaves the switch to get here, so a value outside the enum also gets the garage's
    // data.
    return garageDynamics;
}

engine::Asset<SoundData> AmbienceControl::NextLoop() const {
    switch (currentAmbience) {
        case AmbientState::Scrapyard: return scrapyardLoop;
        case AmbientState::OutDoors: return outsideLoop;
        case AmbientState::Office: return officeLoop;
        case AmbientState::Warehouse: return warehouseLoop;
        case AmbientState::Garage: break;
    }
    return garageLoop;
}

engine::Routine AmbienceControl::Crossfade(float duration) {
    co_await crossfader.Fade(amboSources, SoundSystemTools::SoundOf(NextLoop()).FirstClip(), duration);
    // Settling begins only after the fade, which sets the incoming volume on each frame and would
    // overwrite it.
    settling.Stop();
    settling = Start(Settle(crossfader.CurrentPlaying()));
}

engine::Routine AmbienceControl::Settle(engine::Ref<engine::AudioSource> source) {
    constexpr float settleTime = 8;  // Seconds of game time.
    // Read once, so that the ramp runs from a fixed start and not from the volume it has just set.
    const float from = source->Volume();
    for (float progress = 0; progress < 1;) {
        // With frames of 0.02 s a step is 0.02 / 8 = 0.0025, so settling takes about 400 frames.
        // The step comes before the volume is set, so the last pass works with a progress of 1 or
        // slightly more.
        progress += engine::Time::Delta() / settleTime;
        source->SetVolume(engine::Lerp(from, settleVolume, settleRamp.Evaluate(progress)));
        co_await engine::NextFrame{};
    }
}
