#pragma once
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;
struct MasterBus;
struct Voice;

/// The listener. Sources keep their own time, on the frame clock, so the game behaves alike with and without
/// speakers; until speakers are opened or samples are asked for, nothing is rendered or mixed.
class Audio {
public:
    /// For the rest of the run. Without a sound card the game just stays silent.
    static void OpenSpeakers();

    /// For the frame loop, after the late hooks.
    static void Update();

    /// Has a long clip rendered in the background, so that it starts on time.
    static void Preload(const AudioClip& clip);

    /// Mixes the `count` samples that are heard next, on channel 0 (left) or 1, as the groups leave them: before the
    /// master. It changes nothing, but renders the clips that are playing if they have not been rendered yet.
    static std::vector<float> OutputSamples(int count, int channel = 0);

    /// What the speakers and recordings pass through last.
    static void SetMaster(const MasterBus& master);

    /// From the next frame on, keeps what the speakers play, for as long as each frame lasts in real time.
    static void StartRecording();
    /// Interleaved stereo at `audioSampleRate`, late by the limiter's look-ahead. Empty when nothing was recording.
    static std::vector<float> StopRecording();

private:
    friend class AudioSource;

    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    static Voice StartVoice(const AudioClip& clip);
    static void StopVoice(const Voice& voice);
    /// False while the speakers wait for its clip to be rendered.
    static bool IsReady(const Voice& voice);
};

}  // namespace engine
