/*
 * Alternates clips between two sources, with flip as the index of the one whose turn it is. Start
 * puts a clip on that source, and Fade builds on it by moving both volumes frame by frame before
 * it passes the turn.
 */
#include "core/sound/crossfader.h"

#include "core/sound/audio_source_playback.h"
#include "core/sound/sound_system_tools.h"
#include "engine/audio/audio_source.h"

void Crossfader::Start(const Pair& sources, engine::Asset<engine::AudioClip> clip) {
    currentPlaying = sources.at(flip);
    AudioSourcePlayback::SetAndPlay(*currentPlaying, std::move(clip));
}

engine::Routine Crossfader::Fade(Pair sources, engine::Asset<engine::AudioClip> clip, float duration) {
    Start(sources, clip);
    // Kept as locals for the whole fade, since a Start during it may set currentPlaying again.
    const auto incoming = currentPlaying, outgoing = sources.at(1 - flip);
    const float incomingFrom = incoming->Volume(), outgoingFrom = outgoing->Volume();
    for (float progress = 0; progress < 1;) {
        progress += SoundSystemTools::FadeStep(duration);
        incoming->SetVolume(engine::Lerp(incomingFrom, 1.f, progress));
        outgoing->SetVolume(engine::Lerp(outgoingFrom, 0.f, progress));
        co_await engine::NextFrame{};
    }
    // If flip was 0, source 0 has just come in and the next clip goes to source 1. A fade stopped
    // earlier never gets here.
    flip = 1 - flip;
    AudioSourcePlayback::StopSource(*outgoing, /*clear=*/true);
}
