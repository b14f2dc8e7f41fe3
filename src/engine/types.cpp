#include "engine/types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/data/content_tables.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Palette>();
    types.Add<LayerTable>();
    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<SphereCollider>();
    types.Add<RigidBody>();
    types.Add<AudioClip>();
    types.Add<AudioMixer>();
    types.Add<AudioMixerGroup>();
    types.Add<AudioSource>();
    types.Add<Instrument>();
}

}  // namespace engine
