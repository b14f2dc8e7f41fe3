/*
 * Offers the ways to play a sound, which differ in position, source, repeat limit and choice of
 * clip. They come down to a PlaySound call with a clip index, drawn at random, taken in order or
 * given by the caller. LastIndex links the random and the ordered choice, as both read and write
 * it.
 */
#include "core/sound/sound_data.h"

#include "core/sound/sound_system_tools.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/type.h"

using engine::AudioSource;
using engine::Vec3;
using SoundSystemTools::LimitedRetrigger;
using SoundSystemTools::PlaySound;

void SoundData::Describe(engine::Type<SoundData>& type) {
    type.Field("clips", &SoundData::clips)
        .Field("output", &SoundData::output)
        .Field("volume", &SoundData::volume)
        .Field("pitch", &SoundData::pitch)
        .Field("pitchRange", &SoundData::pitchRange)
        .Field("rollOff", &SoundData::rollOff)
        .Field("maxDistance", &SoundData::maxDistance);
}

void SoundData::Play() const {
    PlaySound(*this, RandomClipIndex());
}

void SoundData::Play(int index) const {
    // The caller's index is passed on as it is, and LastIndex is not updated here.
    PlaySound(*this, index);
}

void SoundData::Play(AudioSource& source) const {
    PlaySound(source, *this, RandomClipIndex());
}

void SoundData::Play(double& lastPlayed, float window) const {
    // The clip is chosen inside the callback, so a call that is dropped does not change LastIndex.
    LimitedRetrigger(lastPlayed, window, [&] { Play(); });
}

void SoundData::Play(AudioSource& source, double& lastPlayed, float window) const {
    LimitedRetrigger(lastPlayed, window, [&] { Play(source); });
}

void SoundData::PlayAt(Vec3 position) const {
    PlaySound(position, *this, RandomClipIndex());
}

void SoundData::PlayAt(Vec3 position, AudioSource& source) const {
    PlaySound(position, source, *this, RandomClipIndex());
}

void SoundData::PlayAt(Vec3 position, double& lastPlayed, float window) const {
    LimitedRetrigger(lastPlayed, window, [&] { PlayAt(position); });
}

void SoundData::PlayNext() const {
    PlaySound(*this, NextClipIndex());
}

void SoundData::PlayNext(AudioSource& source) const {
    PlaySound(source, *this, NextClipIndex());
}

void SoundData::PlayNextAt(Vec3 position) const {
    PlaySound(position, *this, NextClipIndex());
}

int SoundData::RandomClipIndex() const {
    if (clips.size() <= 1) return 0;
    const int other = SoundSystemTools::Random().Range(0, static_cast<int>(clips.size()) - 1);
    // Draws from the last one upwards move up by one, which leaves the last one out. With
    // LastIndex 2, a draw of 1 stays 1 and a draw of 2 becomes 3. The comparison uses the old
    // LastIndex, before the assignment.
    return LastIndex = other < LastIndex ? other : other + 1;
}

int SoundData::NextClipIndex() const {
    if (clips.empty()) return 0;
    // LastIndex begins at 0, so the first call on a sound with three clips gives 1, then 2, then
    // 0.
    return LastIndex = (LastIndex + 1) % static_cast<int>(clips.size());
}
