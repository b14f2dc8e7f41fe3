#pragma once
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip of its own and any number of one-shots over it, all at its present volume, pitch and group.
/// It has no place in the world, runs on real time, and is silent while it is not active and enabled.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip: from the beginning, unless a sample position was set while it was stopped.
    void Play();
    void PlayOneShot(const AudioClip& oneShot);
    /// One-shots too.
    void Stop();
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const { return main || !oneShots.empty(); }

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Stops the clip that it replaces.
    void SetClip(Asset<AudioClip> newClip);
    /// Samples into the clip.
    int TimeSamples() const;
    void SetTimeSamples(int position);

    const Asset<AudioMixerGroup>& Output() const { return output; }
    void SetOutput(Asset<AudioMixerGroup> group) { output = std::move(group); }
    float Volume() const { return volume; }
    void SetVolume(float newVolume) { volume = Clamp01(newVolume); }
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch) { pitch = newPitch; }

private:
    friend class Audio;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    void StopClip();
    void Advance(float seconds);
    /// What it plays, at the levels of this moment.
    std::vector<Voice> Voices() const;

    Asset<AudioClip> clip;
    Asset<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    std::optional<Voice> main;
    std::vector<Voice> oneShots;
    int startPosition = 0;
};

}  // namespace engine
