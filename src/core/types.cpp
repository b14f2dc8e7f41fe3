#include "core/types.h"

#include "core/sound/ambience_control.h"
#include "core/sound/audio_source_playback.h"
#include "core/sound/audio_trigger.h"
#include "core/sound/mixer_dynamics_data.h"
#include "core/sound/music.h"
#include "core/sound/pawn_sound_data.h"
#include "core/sound/sound_system.h"
#include "core/sound/source_pool.h"
#include "engine/data/type.h"

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<AmbienceControl>();
    types.Add<AudioSourcePlayback>();
    types.Add<AudioTrigger>();
    types.Add<MixerDynamicsData>();
    types.Add<Music>();
    types.Add<ObjectAudioTrigger>();
    types.Add<PawnSoundData>();
    types.Add<SoundData>();
    types.Add<SoundSystem>();
    types.Add<SoundSystemSettings>();
    types.Add<SourcePool>();
}
