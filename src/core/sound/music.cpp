/*
 * Preloads the tracks on creation and steps through them by index.
 */
#include "core/sound/music.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/type.h"

void Music::Describe(engine::Type<Music>& type) {
    type.Field("tracks", &Music::tracks);
}

void Music::OnCreate() {
    for (const auto& track : tracks) {
        // Entries left empty in the list are skipped.
        if (track) engine::Audio::Preload(*track);
    }
}

engine::Asset<engine::AudioClip> Music::CurrentTrack() const {
    return tracks.empty() ? nullptr : tracks[trackIndex];
}

engine::Asset<engine::AudioClip> Music::NextTrack() {
    // Three tracks give 0, 1, 2 and then 0 again. The check keeps the remainder from dividing by
    // zero.
    if (!tracks.empty()) trackIndex = (trackIndex + 1) % tracks.size();
    return CurrentTrack();
}
