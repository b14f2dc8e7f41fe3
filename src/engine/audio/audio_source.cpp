/*
 * Keeps the playing state of a source's own clip and its one-shots, and moves it on by elapsed
 * time instead of asking the device. Play and PlayOneShot create voices, Advance moves them and
 * drops the finished ones, and Voices hands out copies with the present levels filled in. The
 * start position holds only while the clip is stopped; once it plays, its voice carries the
 * position.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/recording.h"
#include "engine/data/type.h"

namespace engine {
namespace {

/// Anything slower would never end.
constexpr float lowestPitch = 0.05f;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .State("isPlaying", &AudioSource::IsPlaying)
        .Action("Play", &AudioSource::Play)
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnterWorld() {
    Audio::Add(*this);
}

void AudioSource::OnLeaveWorld() {
    Stop();
    Audio::Remove(*this);
}

void AudioSource::Play() {
    // Read before StopClip, which resets it to 0.
    const int position = startPosition;
    StopClip();
    if (!clip || !IsActiveAndEnabled() || clip->SampleCount() == 0) return;
    main = Audio::StartVoice(*clip);
    main->position = position;
    main->loop = loop;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (IsActiveAndEnabled()) oneShots.push_back(Audio::StartVoice(oneShot));
}

void AudioSource::Stop() {
    StopClip();
    for (const Voice& voice : oneShots) Audio::StopVoice(voice);
    oneShots.clear();
}

void AudioSource::StopClip() {
    if (main) Audio::StopVoice(*main);
    main.reset();
    startPosition = 0;
}

void AudioSource::SetClip(Asset<AudioClip> newClip) {
    StopClip();
    clip = std::move(newClip);
}

int AudioSource::TimeSamples() const {
    return main ? static_cast<int>(main->position) : startPosition;
}

// Clamps to the clip's samples: in a clip of 1000, 5000 becomes 999, and an empty clip gives 0. A
// playing clip restarts as a new voice, since Play picks up the position just stored.
void AudioSource::SetTimeSamples(int position) {
    startPosition = clip ? std::max(0, std::min(position, clip->SampleCount() - 1)) : 0;
    if (main) Play();
}

void AudioSource::Advance(float seconds) {
    // Pitch speeds up the passage through the clip: 0.02 s at pitch 2 covers 0.04 s of samples.
    // Voices applies the same lowest pitch, so that the position kept here matches what is heard.
    const double samples = static_cast<double>(seconds) * audioSampleRate * std::max(pitch, lowestPitch);
    const auto advanceToEnd = [samples](Voice& voice) {
        // A voice sets out at the end of the frame in which it can first be heard, so that its attack is not lost.
        if (!voice.underWay) {
            voice.underWay = Audio::IsReady(voice);
            return false;
        }
        const int length = voice.recording->SampleCount();
        voice.position += samples;
        // Carries the overshoot into the next round, so the loop keeps time: with a length of
        // 1000, position 1010 becomes 10.
        if (voice.loop && voice.position >= length) voice.position = std::fmod(voice.position, length);
        return voice.position >= length;
    };
    // A voice that reaches its end is just dropped, without StopVoice, which is for cutting one
    // short.
    if (main && advanceToEnd(*main)) main.reset();
    for (auto voice = oneShots.begin(); voice != oneShots.end();) {
        // Erasing yields the voice after the erased one, so none is skipped.
        voice = advanceToEnd(*voice) ? oneShots.erase(voice) : voice + 1;
    }
}

std::vector<Voice> AudioSource::Voices() const {
    std::vector<Voice> voices = oneShots;
    if (main) voices.push_back(*main);
    // Levels are set on the copies at each call, so a change of volume, pitch or group also
    // reaches voices that are already playing.
    for (Voice& voice : voices) {
        voice.gain = volume * (output ? output->Gain() : 1);
        voice.lowPass = output ? output->LowPass() : openLowPass;
        voice.pitch = std::max(pitch, lowestPitch);
    }
    return voices;
}

}  // namespace engine
