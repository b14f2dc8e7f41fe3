#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

/// The track list, played in a cycle. Every run begins with the first track.
class Music : public engine::Component {
public:
    static void Describe(engine::Type<Music>& type);

    /// Both are empty when there are no tracks.
    engine::Asset<engine::AudioClip> CurrentTrack() const;
    engine::Asset<engine::AudioClip> NextTrack();

private:
    void OnCreate() override;

    std::vector<engine::Asset<engine::AudioClip>> tracks;
    size_t trackIndex = 0;
};
