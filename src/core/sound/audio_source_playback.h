#pragma once
#include "core/sound/crossfader.h"

struct SoundData;

/// The sound system's dedicated sources, and the music player.
class AudioSourcePlayback : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourcePlayback>& type);

    static void SetAndPlay(engine::AudioSource& source, engine::Asset<engine::AudioClip> clip);
    static void StopSource(engine::AudioSource& source, bool clear);

    engine::Ref<engine::AudioSource> Funnel() const { return funnelSource; }
    engine::Ref<engine::AudioSource> HoldSource() const { return holdSource; }
    engine::Ref<engine::AudioSource> UI() const { return uiSource; }
    engine::Ref<engine::AudioSource> FallbackSource() const { return fallbackSource; }

    // Music

    bool MusicPlaying() const { return musicPlaying; }
    /// Does nothing while music plays.
    void StartMusic(engine::Asset<engine::AudioClip> track);
    /// Cross-fades to the track; none stops the music. The first change after `StartMusic` is a cut.
    void NextMusic(engine::Asset<engine::AudioClip> track);
    void StopMusic();

    // The hold source, which keeps its own volume and mixer group

    void HoldSourcePlay(const SoundData& sound);
    void StopHoldSource();
    /// Moves to that share of the clip, and gives the sample position.
    int GetAnimationTime(float progress);
    /// Remembers a sample position a little before the present one.
    int GetReleaseTime();
    /// Plays on from the remembered position.
    void SetStartTime();

private:
    void ResetAndStartCrossfadeRouine(engine::Asset<engine::AudioClip> track);
    void CheckSources(std::vector<std::string>& problems) const;

    engine::Ref<engine::AudioSource> funnelSource;  ///< A spare.
    engine::Ref<engine::AudioSource> holdSource;
    engine::Ref<engine::AudioSource> uiSource;
    engine::Ref<engine::AudioSource> fallbackSource;  ///< Takes what the pool has no room for.
    Crossfader::Pair musicSources;
    float musicCrossFade = 1.2f;  ///< Seconds of real time.

    bool musicPlaying = false;
    Crossfader crossfader;
    engine::RoutineHandle crossfade;
    int holdSourceReleasePosition = 0;
};
