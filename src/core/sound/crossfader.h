#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Takes turns between two sources, for music and for ambience.
class Crossfader {
public:
    using Pair = std::vector<engine::Ref<engine::AudioSource>>;

    /// Starts the clip on the source whose turn it is, without passing the turn on: a `Fade` straight after it
    /// replaces the clip with a cut.
    void Start(const Pair& sources, engine::Asset<engine::AudioClip> clip);

    /// Starts the clip and fades it in and the other source out, from the volumes they have, over `duration` seconds of
    /// real time. The turn passes only at the end, so a fade that replaces a stopped one keeps its direction.
    engine::Routine Fade(Pair sources, engine::Asset<engine::AudioClip> clip, float duration);

    /// The source that plays, or fades in, the latest clip.
    engine::Ref<engine::AudioSource> CurrentPlaying() const { return currentPlaying; }

private:
    engine::Ref<engine::AudioSource> currentPlaying;
    size_t flip = 0;
};
