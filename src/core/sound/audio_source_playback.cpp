/*
 * Controls the hold source and the music pair, and offers two static helpers that other sound code
 * uses to start and stop a source. Music goes through a Crossfader: StartMusic puts a track on
 * directly, while NextMusic runs a timed fade, and musicPlaying keeps a second StartMusic from
 * restarting it. The hold source works by sample position: GetReleaseTime stores one and
 * SetStartTime goes back to it.
 */
#include "core/sound/audio_source_playback.h"

#include "core/sound/sound_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type.h"

using engine::Asset;
using engine::AudioClip;

void AudioSourcePlayback::Describe(engine::Type<AudioSourcePlayback>& type) {
    type.Field("funnelSource", &AudioSourcePlayback::funnelSource)
        .Field("holdSource", &AudioSourcePlayback::holdSource)
        .Field("uiSource", &AudioSourcePlayback::uiSource)
        .Field("fallbackSource", &AudioSourcePlayback::fallbackSource)
        .Field("musicSources", &AudioSourcePlayback::musicSources)
        .Field("musicCrossFade", &AudioSourcePlayback::musicCrossFade)
        .State("MusicPlaying", &AudioSourcePlayback::musicPlaying)
        .Action("GetAnimationTime", &AudioSourcePlayback::GetAnimationTime)
        .Action("GetReleaseTime", &AudioSourcePlayback::GetReleaseTime)
        .Action("SetStartTime", &AudioSourcePlayback::SetStartTime)
        .Check(&AudioSourcePlayback::CheckSources);
}

void AudioSourcePlayback::CheckSources(std::vector<std::string>& problems) const {
    // An unset funnelSource is not reported, unlike the other three.
    if (!holdSource || !uiSource || !fallbackSource) problems.emplace_back("a dedicated source is not set");
    // Crossfader reads positions 0 and 1 with at(), which throws on a shorter list. A third source
    // would never be used.
    if (musicSources.size() != 2) problems.emplace_back("musicSources must be a pair");
}

void AudioSourcePlayback::SetAndPlay(engine::AudioSource& source, Asset<AudioClip> clip) {
    source.SetClip(std::move(clip));
    source.Play();
}

void AudioSourcePlayback::StopSource(engine::AudioSource& source, bool clear) {
    source.Stop();
    // With clear, the source also lets go of its clip, so nothing is left on it to play again.
    if (clear) source.SetClip(nullptr);
}

void AudioSourcePlayback::StartMusic(Asset<AudioClip> track) {
    if (musicPlaying || !track) return;
    musicPlaying = true;
    crossfader.Start(musicSources, std::move(track));
    // After a cross-fade the turn has passed to the source that faded out, on which a restart would not be heard.
    if (const auto source = crossfader.CurrentPlaying(); source->Volume() == 0) source->SetVolume(1);
}

void AudioSourcePlayback::NextMusic(Asset<AudioClip> track) {
    // An empty track, as from an empty track list, ends the music instead of fading to silence.
    if (!track) return StopMusic();
    musicPlaying = true;
    ResetAndStartCrossfadeRouine(std::move(track));
}

void AudioSourcePlayback::StopMusic() {
    if (const auto source = crossfader.CurrentPlaying()) source->Stop();
    musicPlaying = false;
}

void AudioSourcePlayback::ResetAndStartCrossfadeRouine(Asset<AudioClip> track) {
    // Two running fades would both set the volumes of the pair. A fade stopped midway has not
    // passed the turn, so the new track goes on the source that was coming in and continues from
    // its volume.
    crossfade.Stop();
    crossfade = Start(crossfader.Fade(musicSources, std::move(track), musicCrossFade));
}

void AudioSourcePlayback::HoldSourcePlay(const SoundData& sound) {
    SetAndPlay(*holdSource, sound.FirstClip());
}

void AudioSourcePlayback::StopHoldSource() {
    StopSource(*holdSource, /*clear=*/true);
}

int AudioSourcePlayback::GetAnimationTime(float progress) {
    // Without a clip the length is 0, and so is the resulting position. With 44100 samples, a
    // progress of 0.5 gives 22050.
    const int length = holdSource->Clip() ? holdSource->Clip()->SampleCount() : 0;
    const auto position = static_cast<int>(engine::Lerp(0.f, static_cast<float>(length), progress));
    holdSource->SetTimeSamples(position);
    return position;
}

int AudioSourcePlayback::GetReleaseTime() {
    constexpr double releaseShare = 0.9;
    // Takes nine tenths of the present position, rounded down: 10001 samples give 9000.9, stored
    // as 9000. The value stays until the next call.
    return holdSourceReleasePosition = engine::FloorToInt(releaseShare * holdSource->TimeSamples());
}

void AudioSourcePlayback::SetStartTime() {
    // The jump is made even while the source is playing. Before the first GetReleaseTime the
    // stored position is 0, the start of the clip.
    holdSource->SetTimeSamples(holdSourceReleasePosition);
    if (!holdSource->IsPlaying()) holdSource->Play();
}
