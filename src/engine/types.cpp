/*
 * Fills a type registry with the engine's own types, one Add call for each. Widget types come from
 * a separate function, which runs first, so one call to RegisterEngineTypes covers both groups.
 * The function keeps no state of its own; whatever it adds lives in the registry passed in.
 */
#include "engine/types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/data/content_tables.h"
#include "engine/data/type.h"
#include "engine/motion/animator_controller.h"
#include "engine/motion/spline.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera_rig.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/widgets/art/emoji_texture.h"
#include "engine/widgets/types.h"

namespace engine {

// Each Add names a concrete class, which is why the headers of so many parts of the engine are
// included here. A new type of this kind needs its header above and its own line in this list; a
// new widget type belongs in RegisterWidgetTypes.
void RegisterEngineTypes(TypeRegistry& types) {
    RegisterWidgetTypes(types);
    types.Add<Palette>();
    types.Add<AnimationClip>();
    types.Add<AnimatorController>();
    types.Add<Animator>();
    types.Add<Spline>();
    types.Add<SplinePositioner>();
    types.Add<LayerTable>();
    types.Add<Camera>();
    types.Add<CameraRig>();
    types.Add<RigCamera>();
    types.Add<Lighting>();
    types.Add<MeshRenderer>();
    types.Add<LineRenderer>();
    types.Add<TrailRenderer>();
    types.Add<ParticleSystem>();
    types.Add<Model>();
    types.Add<Material>();
    types.Add<ModelPicture>();
    types.Add<PatternTexture>();
    types.Add<EmojiTexture>();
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
