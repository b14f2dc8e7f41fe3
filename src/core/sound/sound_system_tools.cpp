/*
 * Plays one-shot clips, measures distance to the listener, fades mixer parameters and computes
 * levels. A positional sound passes a range test and has its volume scaled by distance, then ends
 * in the same clip routine as a plain one. Calls that name no source ask the pool for one and play
 * nothing if they get none. The listener and the random stream are shared state.
 */
#include "core/sound/sound_system_tools.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "core/sound/mixer_dynamics_data.h"
#include "core/sound/source_pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"

namespace SoundSystemTools {
namespace {

using engine::Asset;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Vec3;

constexpr float nearDistance = 5;  ///< Closeness is 1 from here inward.
constexpr float farDistance = 30;  ///< Closeness is 0 from here outward.
constexpr float smallestPitchRange = 0.01f;

engine::Ref<engine::SceneObject> listener;
engine::PerRun<engine::Random> stream;

void PlayClip(AudioSource& source, const SoundData& data, int index, float volume) {
    // Returns before the source is touched, so a missing clip leaves its output, volume and pitch
    // as they were.
    if (index < 0 || index >= std::ssize(data.clips)) return;
    const auto& clip = data.clips[static_cast<size_t>(index)];
    if (!clip) return;
    AudioSourceSettings(source, data, volume);
    source.PlayOneShot(*clip);
}

}  // namespace

void SetListener(engine::Ref<engine::SceneObject> newListener) {
    listener = newListener;
}

engine::Random& Random() {
    return *stream;
}

void PlaySound(AudioSource& source, const SoundData& data, int index) {
    PlayClip(source, data, index, data.volume);
}

void PlaySound(Vec3 position, AudioSource& source, const SoundData& data, int index) {
    if (!WithinEarShot(position, data.maxDistance)) return;
    PlayClip(source, data, index, Attenuate(data.volume, position, data.rollOff));
}

void PlaySound(const SoundData& data, int index) {
    if (const auto source = AudioSourceControl::GetNextAudioSource()) PlaySound(*source, data, index);
}

void PlaySound(Vec3 position, const SoundData& data, int index) {
    if (const auto source = AudioSourceControl::GetNextAudioSource()) PlaySound(position, *source, data, index);
}

void AudioSourceSettings(AudioSource& source, const SoundData& data) {
    AudioSourceSettings(source, data, data.volume);
}

void AudioSourceSettings(AudioSource& source, const SoundData& data, float volume) {
    source.SetOutput(data.output);
    source.SetVolume(volume);
    source.SetPitch(Pitch(data));
}

float Pitch(const SoundData& data) {
    // The range goes upward: a pitch of 1 with a range of 0.2 gives 1 to 1.2. A range under 0.01,
    // negative ones included, gives the plain pitch and draws no random number.
    return data.pitchRange < smallestPitchRange ? data.pitch : Random().Range(data.pitch, data.pitch + data.pitchRange);
}

const SoundData& SoundOf(const Asset<SoundData>& sound) {
    // The result is a reference, so this default sound has to outlive the call.
    static const SoundData silence;
    return sound ? *sound : silence;
}

const SoundData& SoundOf(std::span<const Asset<SoundData>> sounds, int index) {
    if (sounds.empty()) return SoundOf(nullptr);
    // With three sounds, -1 and 3 both take entry 0.
    return SoundOf(index >= 0 && index < std::ssize(sounds) ? sounds[static_cast<size_t>(index)] : sounds.front());
}

float GetDistanceAsFloat(Vec3 position) {
    return listener ? engine::Distance(position, listener->Position()) : std::numeric_limits<float>::infinity();
}

bool WithinEarShot(Vec3 position, float range) {
    return GetDistanceAsFloat(position) < range;
}

float Attenuate(float fullVolume, Vec3 position, const engine::Curve& rollOff) {
    // The bounds run from far to near, so closeness falls with distance: at 10 it is (10 - 30) /
    // (5 - 30) = 0.8.
    const float closeness = engine::InverseLerp(farDistance, nearDistance, GetDistanceAsFloat(position));
    return engine::Lerp(0.f, fullVolume, rollOff.Evaluate(closeness));
}

engine::Routine MultiFade(Asset<AudioMixer> mixer, Asset<MixerDynamicsData> data, engine::Callback<> onEnd) {
    // Taken once, before the first write. Reading the mixer anew in each frame would start from a
    // value already moved, and the fade would no longer follow its ramp.
    const std::vector<float> from = GetCurrent(*mixer, *data);
    for (float progress = 0; progress < 1;) {
        // The step comes before the write, so the last write has a progress of at least 1. At 0.02
        // seconds a frame, a fade of 2 seconds adds 0.01 each time.
        progress += FadeStep(data->Duration);
        LerpToTarget(*mixer, *data, from, progress);
        co_await engine::NextFrame{};
    }
    onEnd();
}

std::vector<float> GetCurrent(const AudioMixer& mixer, const MixerDynamicsData& data) {
    std::vector<float> values;
    for (const auto& set : data.targets) values.push_back(mixer.GetFloat(ExposedParamsDatabase::ParamName(set.target)));
    return values;
}

void LerpToTarget(const AudioMixer& mixer, const MixerDynamicsData& data, std::span<const float> from, float progress) {
    const float factor = data.FadeRamp.Evaluate(progress);
    // The two lists are matched by position, so `from` must keep the order of the targets.
    for (size_t i = 0; i < std::min(data.targets.size(), from.size()); ++i) {
        const MixerDynamicsParameterSet& set = data.targets[i];
        mixer.SetFloat(ExposedParamsDatabase::ParamName(set.target), engine::Lerp(from[i], set.TargetValue, factor));
    }
}

float FadeStep(float duration) {
    return duration > 0 ? engine::Time::RealDelta() / duration : 1;
}

float GetDecibelsFullScale(const engine::AudioClip& clip) {
    constexpr float referenceLevel = 0.1f;
    const std::vector<float> samples = clip.Samples();
    // An rms of 0.05 is half the reference and gives -6.02 dB. `first` needs a count no larger
    // than the number of samples.
    return GetDecibels(RootMeanSquare(std::span(samples).first(static_cast<size_t>(clip.SampleCount()))) /
                       referenceLevel);
}

float GetDecibels(float amplitude) {
    return RoundToHundredths(20 * std::log10(amplitude));
}

float RootMeanSquare(std::span<const float> samples) {
    if (samples.empty()) return 0;
    // The 0.0 makes the sum a double, which keeps small squares from getting lost in a long clip.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float RoundToHundredths(float value) {
    // 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes 0.38.
    return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

}  // namespace SoundSystemTools
