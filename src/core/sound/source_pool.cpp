/*
 * Collects audio sources on creation and hands out the first idle one in list order. When there is
 * no pool or it has none idle, the request goes to the fallback source of the sound system's
 * playback.
 */
#include "core/sound/source_pool.h"

#include "core/sound/audio_source_playback.h"
#include "core/sound/sound_system.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type.h"

void SourcePool::Describe(engine::Type<SourcePool>& type) {
    type.Action("GetSources", &SourcePool::GetSources);
}

void SourcePool::OnCreate() {
    // A second pool removes its whole object before it collects anything, and the first stays in
    // charge.
    if (instance) return engine::Destroy(Object());
    instance = this;
    GetSources();
}

void SourcePool::GetSources() {
    sources = Object().GetComponentsInChildren<engine::AudioSource>();
}

engine::Ref<engine::AudioSource> SourcePool::FirstIdle() const {
    for (const auto& source : sources) {
        if (source && !source->IsPlaying()) return source;
    }
    return {};
}

engine::Ref<engine::AudioSource> AudioSourceControl::GetNextAudioSource() {
    if (const auto pool = SourcePool::Instance()) {
        if (const auto idle = pool->FirstIdle()) return idle;
    }
    const auto system = SoundSystem::Instance();
    return system && system->Playback() ? system->Playback()->FallbackSource() : nullptr;
}
