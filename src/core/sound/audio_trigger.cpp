/*
 * Turns the player's entry into a volume into either a change of ambience or a sound. An
 * AudioTrigger chooses by triggerType, and an ambient one needs a controller, which it gets by
 * registering with the sound system on creation. ObjectAudioTrigger has just the sound, with no
 * limit on repeats.
 */
#include "core/sound/audio_trigger.h"

#include "core/helpers/player_contact.h"
#include "core/sound/ambience_control.h"
#include "core/sound/sound_system.h"
#include "core/sound/sound_system_tools.h"
#include "engine/data/type.h"

void AudioTrigger::Describe(engine::Type<AudioTrigger>& type) {
    type.Field("triggerType", &AudioTrigger::triggerType)
        .Field("triggerState", &AudioTrigger::triggerState)
        .Field("sound", &AudioTrigger::sound)
        .Field("box", &AudioTrigger::box)
        .Field("retrigger", &AudioTrigger::retrigger)
        .Action("Trigger", &AudioTrigger::Trigger);
}

void AudioTrigger::OnCreate() {
    // The sound system passes this trigger to AmbienceControl, which calls SetController.
    // GoToState relies on that, so the sound system has to exist before an ambient trigger is
    // created.
    if (triggerType == AudioTriggerType::Ambient) SoundSystem::Instance()->GetAmbienceTrigger(*this);
}

void AudioTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) Trigger();
}

void AudioTrigger::Trigger() {
    if (triggerType == AudioTriggerType::Ambient) {
        GoToState();
    } else {
        TriggerSound();
    }
}

void AudioTrigger::GoToState() {
    controller->OnEnter(triggerState);
}

void AudioTrigger::TriggerSound() {
    // The last-play time belongs to this trigger, so two triggers with the same sound do not hold
    // each other back.
    SoundSystemTools::SoundOf(sound).Play(lastTimePlayed, retrigger);
}

void AudioTrigger::AddBoxTrigger() {
    box = Object().AddComponent<engine::BoxCollider>();
    // From here on IsAmboTrigger gives false, because box is set.
    box->SetTrigger(true);
}

void ObjectAudioTrigger::Describe(engine::Type<ObjectAudioTrigger>& type) {
    type.Field("sound", &ObjectAudioTrigger::sound).Action("TriggerSound", &ObjectAudioTrigger::TriggerSound);
}

void ObjectAudioTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) TriggerSound();
}

void ObjectAudioTrigger::TriggerSound() {
    SoundSystemTools::SoundOf(sound).Play();
}
