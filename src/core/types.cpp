/*
 * Registers the core components and data types with the engine's type registry. The work is a flat
 * run of `Add` calls in which the template argument is the only input. Each type must therefore be
 * declared by the headers above, and what is recorded about it is up to the registry. The headers
 * are fewer than the registrations, so they do not pair off one to one.
 */
#include "core/types.h"

#include "core/animation/animated_movement.h"
#include "core/animation/animated_rotation.h"
#include "core/animation/animator_event_handler.h"
#include "core/animation/blinker.h"
#include "core/animation/breathe_animation.h"
#include "core/animation/material_color_changer.h"
#include "core/animation/rotate_me.h"
#include "core/animation/toggle_animations.h"
#include "core/animation/tutorial_rotate.h"
#include "core/animation/vibration_effect.h"
#include "core/behaviours/billboard.h"
#include "core/behaviours/empty_ui_rect.h"
#include "core/behaviours/fps.h"
#include "core/behaviours/object_randomizer.h"
#include "core/behaviours/redirects.h"
#include "core/buttons/button_scale.h"
#include "core/buttons/button_shake.h"
#include "core/buttons/button_sound.h"
#include "core/buttons/button_timer.h"
#include "core/buttons/yoyo_button.h"
#include "core/helpers/curves.h"
#include "core/pool/object_pool.h"
#include "core/props/button_event_system.h"
#include "core/props/engine_animations.h"
#include "core/props/proximity_props.h"
#include "core/props/sparks_script.h"
#include "core/props/spawn_animations.h"
#include "core/props/splash_animation.h"
#include "core/props/vanish_animations.h"
#include "core/sound/ambience_control.h"
#include "core/sound/audio_source_playback.h"
#include "core/sound/audio_trigger.h"
#include "core/sound/mixer_dynamics_data.h"
#include "core/sound/music.h"
#include "core/sound/pawn_sound_data.h"
#include "core/sound/sound_system.h"
#include "core/sound/sound_tools.h"
#include "core/sound/source_pool.h"
#include "engine/data/type.h"

// Nothing here checks that the list is complete: a new type left out still compiles, so adding one
// means adding its line, and its header if that is not included yet. The registry is the caller's
// and is only added to.
void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<AmbienceControl>();
    types.Add<AnimatedMovement>();
    types.Add<AnimatedRotation>();
    types.Add<AnimatorEventHandler>();
    types.Add<AudioRuntimeDebug>();
    types.Add<AudioSourcePlayback>();
    types.Add<AudioTrigger>();
    types.Add<Billboard>();
    types.Add<Blinker>();
    types.Add<BreatheAnimation>();
    types.Add<ButtonEventSystem>();
    types.Add<ButtonShake>();
    types.Add<ButtonSound>();
    types.Add<ButtonTimer>();
    // The list is sorted by qualified name, so the namespace counts: `Core::Fps` stands among the
    // Cs and `UI::ButtonScale` among the Us. Keeping to this order makes a missing or doubled
    // entry easy to spot.
    types.Add<Core::Fps>();
    types.Add<Core::Pool::ObjectPool>();
    types.Add<CurveData>();
    types.Add<EmptyUIRect>();
    types.Add<EngineCraftAnim>();
    types.Add<EnginePartsAnim>();
    types.Add<InteractSpawnAnim>();
    types.Add<JunkDeleteAnimation>();
    types.Add<LockerAnim>();
    types.Add<MaterialColorChanger>();
    types.Add<MixerDynamicsData>();
    types.Add<MoveAnimation>();
    types.Add<Music>();
    types.Add<ObjectAudioTrigger>();
    types.Add<ObjectRandomizer>();
    types.Add<ObjectSpawnAnim>();
    types.Add<PawnSoundData>();
    // Each pairing of collision or trigger with enter, exit or stay is a type of its own and needs
    // its own line.
    types.Add<RedirectOnCollisionEnter>();
    types.Add<RedirectOnCollisionExit>();
    types.Add<RedirectOnCollisionStay>();
    types.Add<RedirectOnTriggerEnter>();
    types.Add<RedirectOnTriggerExit>();
    types.Add<RedirectOnTriggerStay>();
    types.Add<RotateAnimation>();
    types.Add<RotateMe>();
    types.Add<ScaleAnimation>();
    types.Add<SoundData>();
    types.Add<SoundPreview>();
    types.Add<SoundSystem>();
    types.Add<SoundSystemSettings>();
    types.Add<SourcePool>();
    types.Add<SparksScript>();
    types.Add<SpawnAnim>();
    types.Add<SplashAnimation>();
    types.Add<TableAnim>();
    types.Add<TutorialRotate>();
    types.Add<UI::ButtonScale>();
    types.Add<UnlockAnimation>();
    types.Add<VibrationEffect>();
    types.Add<YoYoButton>();
}
