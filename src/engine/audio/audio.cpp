#include "engine/audio/audio.h"

#include <array>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/output_mix.h"
#include "engine/audio/recording.h"
#include "engine/audio/render_queue.h"
#include "engine/platform/log.h"
#include "engine/platform/sound_output.h"

namespace engine {
namespace {

/// Music takes about a second to render, so it has a queue of its own and no effect waits behind it.
struct Renderers {
    static constexpr int longestEffect = 20 * audioSampleRate;

    RenderQueue& For(const Recording& recording) { return recording.SampleCount() > longestEffect ? music : effects; }

    RenderQueue effects, music;
};

/// Mixed on the main thread, a frame's worth at a time, so that it follows the virtual clock.
struct Recorder {
    std::unique_ptr<OutputMix> mix;
    std::vector<float> samples;
    double due = 0;  ///< Frames owed to the recording: a frame is seldom a whole number of them.
};

struct State {
    std::vector<Ref<AudioSource>> sources;
    std::uint64_t voicesStarted = 0;
    MasterBus master;

    // All three or none. The sound card goes first, as it mixes from the speakers on its own thread.
    std::unique_ptr<Renderers> renderers;
    std::unique_ptr<OutputMix> speakers;
    std::unique_ptr<SoundOutput> soundCard;

    std::optional<Recorder> recorder;
};

PerRun<State> state;

/// Where the voices are sounded: the speakers, a recording, both or neither.
std::vector<OutputMix*> Listeners() {
    std::vector<OutputMix*> listeners;
    if (state->speakers) listeners.push_back(state->speakers.get());
    if (state->recorder) listeners.push_back(state->recorder->mix.get());
    return listeners;
}

void Record(Recorder& recorder) {
    recorder.due += Time::RealDelta() * audioSampleRate;
    const auto frames = static_cast<size_t>(recorder.due);
    recorder.due -= static_cast<double>(frames);
    const size_t start = recorder.samples.size();
    recorder.samples.resize(start + frames * audioChannels);
    recorder.mix->Render(std::span(recorder.samples).subspan(start));
}

}  // namespace

void Audio::OpenSpeakers() {
    if (state->speakers) return;
    auto speakers = OutputMix::Open();
    OutputMix* mix = speakers.get();
    if (mix) mix->SetMaster(state->master);
    auto soundCard =
        mix ? SoundOutput::Open(audioSampleRate, [mix](std::span<float> stereo) { mix->Render(stereo); }) : nullptr;
    if (!soundCard) {
        Log::Info("There is no sound device, so the game runs silently");
        return;
    }
    state->renderers = std::make_unique<Renderers>();
    state->speakers = std::move(speakers);
    state->soundCard = std::move(soundCard);
}

void Audio::Update() {
    const std::vector<OutputMix*> listeners = Listeners();
    for (const Ref<AudioSource>& source : state->sources) {
        if (!source->IsPlaying()) continue;
        source->Advance(Time::RealDelta());
        if (listeners.empty()) continue;
        for (const Voice& voice : source->Voices()) {
            // A recording cannot wait for a clip to be rendered, or it would differ from one run to the next.
            if (state->recorder) voice.recording->Samples();
            for (OutputMix* listener : listeners) listener->Voices().Sound(voice);
        }
    }
    for (OutputMix* listener : listeners) listener->Voices().Sweep();
    if (state->recorder) Record(*state->recorder);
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

void Audio::SetMaster(const MasterBus& master) {
    state->master = master;
    for (OutputMix* listener : Listeners()) listener->SetMaster(master);
}

void Audio::StartRecording() {
    if (state->recorder) return;
    auto mix = OutputMix::Open();
    if (!mix) {
        Log::Error("Audio cannot be recorded here, as the library cannot mix to memory");
        return;
    }
    mix->SetMaster(state->master);
    state->recorder = Recorder{.mix = std::move(mix), .samples = {}, .due = 0};
}

std::vector<float> Audio::StopRecording() {
    if (!state->recorder) return {};
    std::vector<float> samples = std::move(state->recorder->samples);
    state->recorder.reset();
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
    for (OutputMix* listener : Listeners()) listener->Voices().Silence(voice.id);
}

bool Audio::IsReady(const Voice& voice) {
    return !state->speakers || voice.recording->IsRendered();
}

}  // namespace engine
