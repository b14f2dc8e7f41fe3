#pragma once
#include <concepts>
#include <span>
#include <vector>

#include "core/sound/sound_data.h"

namespace engine {
class AudioMixer;
class Random;
}  // namespace engine
struct MixerDynamicsData;

namespace SoundSystemTools {

/// Positional sounds are heard from this object: the player pawn. While there is none they are skipped.
void SetListener(engine::Ref<engine::SceneObject> listener);

/// Picks variants and pitches, so that sound never changes what happens in the game.
engine::Random& Random();

// Playing. Each plays one clip once, over whatever the source plays. A clip that does not exist is skipped.

void PlaySound(engine::AudioSource& source, const SoundData& data, int index);
void PlaySound(engine::Vec3 position, engine::AudioSource& source, const SoundData& data, int index);
void PlaySound(const SoundData& data, int index);
void PlaySound(engine::Vec3 position, const SoundData& data, int index);

void AudioSourceSettings(engine::AudioSource& source, const SoundData& data);
void AudioSourceSettings(engine::AudioSource& source, const SoundData& data, float volume);
float Pitch(const SoundData& data);

/// A sound that has not been set is silence: a gap in the content must not break the event that asked for it.
const SoundData& SoundOf(const engine::Asset<SoundData>& sound);
/// An index outside the list takes the first entry.
const SoundData& SoundOf(std::span<const engine::Asset<SoundData>> sounds, int index);

/// Runs `action` unless it ran within the last `window` seconds of game time.
void LimitedRetrigger(double& lastPlayed, float window, std::invocable auto action) {
    if (engine::Time::Now() <= lastPlayed + window) return;
    action();
    lastPlayed = engine::Time::Now();
}

// Distance

/// To the listener; infinite without one.
float GetDistanceAsFloat(engine::Vec3 position);
bool WithinEarShot(engine::Vec3 position, float range);
float Attenuate(float fullVolume, engine::Vec3 position, const engine::Curve& rollOff);

// Mixer fades

/// On real time, so it goes on while the game is paused.
engine::Routine MultiFade(engine::Asset<engine::AudioMixer> mixer, engine::Asset<MixerDynamicsData> data,
                          engine::Callback<> onEnd = {});
std::vector<float> GetCurrent(const engine::AudioMixer& mixer, const MixerDynamicsData& data);
void LerpToTarget(const engine::AudioMixer& mixer, const MixerDynamicsData& data, std::span<const float> from,
                  float progress);
/// What this frame adds to the progress of a fade of `duration` seconds of real time. An instant one is done at once.
float FadeStep(float duration);

// Measuring, in decibels rounded to two decimals

/// The level of the clip's first `SampleCount` values, where an rms of 0.1 is 0 dB.
float GetDecibelsFullScale(const engine::AudioClip& clip);
float GetDecibels(float amplitude);

float RootMeanSquare(std::span<const float> samples);
/// Halves go to the even neighbour.
float RoundToHundredths(float value);

}  // namespace SoundSystemTools
