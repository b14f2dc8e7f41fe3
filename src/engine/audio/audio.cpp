#include "engine/audio/audio.h"

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording.h"
#include "engine/audio/render_queue.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

/// Music takes about a second to render, so it has a queue of its own and no effect waits behind it.
struct Renderers {
    static constexpr int longestEffect = 20 * audioSampleRate;

    RenderQueue& For(const Recording& recording) { return recording.SampleCount() > longestEffect ? music : effects; }

    RenderQueue effects, music;
};

struct State {
    std::vector<Ref<AudioSource>> sources;
    std::uint64_t voicesStarted = 0;

    // Both or neither.
    std::unique_ptr<AudioDevice> speakers;
    std::unique_ptr<Renderers> renderers;
};

PerRun<State> state;

}  // namespace

void Audio::OpenSpeakers() {
    if (state->speakers) return;
    state->speakers = AudioDevice::OpenSpeakers();
    if (state->speakers) {
        state->renderers = std::make_unique<Renderers>();
    } else {
        Log::Info("There is no sound device, so the game runs silently");
    }
}

void Audio::Update() {
    AudioDevice* speakers = state->speakers.get();
    for (const Ref<AudioSource>& source : state->sources) {
        if (!source->IsPlaying()) continue;
        source->Advance(Time::RealDelta());
        if (!speakers) continue;
        for (const Voice& voice : source->Voices()) speakers->Sound(voice);
    }
    if (speakers) speakers->Sweep();
}

void Audio::Preload(const AudioClip& clip) {
    if (!state->renderers) return;
    if (const auto& recording = clip.GetRecording(); !recording->IsRendered())
        state->renderers->For(*recording).Add(recording);
}

std::vector<float> Audio::OutputSamples(int count, int channel) {
    std::vector<float> samples(static_cast<size_t>(std::max(count, 0)));
    const auto loopback = AudioDevice::OpenLoopback();
    if (!loopback) return samples;

    for (const Ref<AudioSource>& source : state->sources) {
        for (const Voice& voice : source->Voices()) {
            voice.recording->Samples();
            loopback->Sound(voice);
        }
    }
    // A voice that starts in mid-clip is faded in over the first mix, so that one is kept short and thrown away.
    std::array<float, 4 * audioChannels> leadIn{};
    loopback->Mix(leadIn);

    std::vector<float> stereo(samples.size() * audioChannels);
    loopback->Mix(stereo);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = stereo[i * audioChannels + (channel == 0 ? 0 : 1)];
    return samples;
}

void Audio::Add(AudioSource& source) {
    state->sources.emplace_back(source);
}

void Audio::Remove(AudioSource& source) {
    std::erase(state->sources, Ref<AudioSource>(source));
}

Voice Audio::StartVoice(const AudioClip& clip) {
    Preload(clip);
    return {.id = ++state->voicesStarted, .recording = clip.GetRecording()};
}

void Audio::StopVoice(const Voice& voice) {
    if (state->speakers) state->speakers->Silence(voice.id);
}

bool Audio::IsReady(const Voice& voice) {
    return !state->speakers || voice.recording->IsRendered();
}

}  // namespace engine
