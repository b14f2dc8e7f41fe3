#pragma once
#include "core/sound/sound_types.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
}
class AmbienceControl;
struct SoundData;

/// A trigger volume that changes the ambience, or plays a sound, when the player walks in.
class AudioTrigger : public engine::Component {
public:
    enum class AudioTriggerType { Sound, Ambient };

    static void Describe(engine::Type<AudioTrigger>& type);

    void Trigger();
    void GoToState();
    void TriggerSound();
    void SetController(engine::Ref<AmbienceControl> control) { controller = control; }

    /// For a trigger that is set up by code: gives its object a volume.
    void AddBoxTrigger();
    /// True until it has a `box`.
    bool IsAmboTrigger() const { return !box; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    AudioTriggerType triggerType = AudioTriggerType::Ambient;
    AmbientState triggerState = AmbientState::Garage;
    engine::Asset<SoundData> sound;
    engine::Ref<engine::BoxCollider> box;
    float retrigger = 0.1f;  ///< Seconds of game time within which the sound is not played again.

    double lastTimePlayed = 0;
    engine::Ref<AmbienceControl> controller;
};

/// A trigger volume that plays a sound each time the player touches it.
class ObjectAudioTrigger : public engine::Component {
public:
    static void Describe(engine::Type<ObjectAudioTrigger>& type);

    void TriggerSound();

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Asset<SoundData> sound;
};
