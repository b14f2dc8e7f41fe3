#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

/// The sources for one-shot sounds: those on its object and below it.
class SourcePool : public engine::Component {
public:
    static void Describe(engine::Type<SourcePool>& type);
    static engine::Ref<SourcePool> Instance() { return instance; }

    /// Collects the sources again. It is done once on creation, so later ones are not taken in by themselves.
    void GetSources();
    /// Empty when every source is busy.
    engine::Ref<engine::AudioSource> FirstIdle() const;

private:
    void OnCreate() override;

    static inline engine::Ref<SourcePool> instance;

    std::vector<engine::Ref<engine::AudioSource>> sources;
};

namespace AudioSourceControl {

/// The first idle source of the pool, else the fallback source. Empty only without a sound system.
engine::Ref<engine::AudioSource> GetNextAudioSource();

}  // namespace AudioSourceControl
