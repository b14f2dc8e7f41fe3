#pragma once
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

/// One sound of the game: variants of a clip, and how loud, how high and how far they are heard.
///
/// `Play` is heard everywhere and `PlayAt` only near the player; both pick a variant at random, and `PlayNext` takes
/// them in order. Without a source they take one from the pool. With a last-play time they are dropped unless `window`
/// seconds of game time have passed since. A sound without clips is silent.
struct SoundData {
    static void Describe(engine::Type<SoundData>& type);

    void Play() const;
    void Play(int index) const;
    void Play(engine::AudioSource& source) const;
    void Play(double& lastPlayed, float window) const;
    void Play(engine::AudioSource& source, double& lastPlayed, float window) const;

    void PlayAt(engine::Vec3 position) const;
    void PlayAt(engine::Vec3 position, engine::AudioSource& source) const;
    void PlayAt(engine::Vec3 position, double& lastPlayed, float window) const;

    void PlayNext() const;
    void PlayNext(engine::AudioSource& source) const;
    void PlayNextAt(engine::Vec3 position) const;

    /// Never the one played last, if there is a choice.
    int RandomClipIndex() const;
    int NextClipIndex() const;

    /// What a loop plays. Empty when there are no clips.
    engine::Asset<engine::AudioClip> FirstClip() const { return clips.empty() ? nullptr : clips.front(); }

    std::vector<engine::Asset<engine::AudioClip>> clips;
    engine::Asset<engine::AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    float pitchRange = 0;   ///< Random spread above `pitch`.
    engine::Curve rollOff;  ///< Share of `volume` by closeness (0 far, 1 near). Without it `PlayAt` is silent.
    float maxDistance = 10;

    /// Shared by everyone who plays this sound.
    mutable int LastIndex = 0;
};
