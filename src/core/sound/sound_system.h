#pragma once
#include "core/sound/sound_sets.h"
#include "core/sound/sound_system_settings.h"
#include "core/sound/sound_types.h"
#include "engine/scene/component.h"

class AmbienceControl;
class AudioSourcePlayback;
class AudioTrigger;
class Music;
struct PawnSoundData;

/// The game's sound service, with one operation for each event that makes a sound. An operation that takes a position
/// is heard only near the player.
///
/// The first one survives every scene load, with its music and ambience; the copies that later boot scenes bring
/// remove themselves. Its template is "audio/sound_system".
class SoundSystem : public engine::Component {
public:
    static void Describe(engine::Type<SoundSystem>& type);
    static engine::Ref<SoundSystem> Instance() { return instance; }

    /// At each level start: sets the volumes, starts the music unless it plays, and changes to the garage's ambience.
    void Initialize(const SoundVolumes& volumes);

    engine::Ref<AudioSourcePlayback> Playback() const { return playback; }
    engine::Ref<SoundSystemSettings> Settings() const { return settings; }
    engine::Ref<::Music> Music() const { return music; }

    /// The sound set of that kind of pawn.
    engine::Asset<PawnSoundData> SetPawnSound(PawnSoundType type) const;
    /// Connects an ambient trigger to the ambience.
    void GetAmbienceTrigger(AudioTrigger& trigger);

    // Music and mixer

    void NextMusic();
    void RestartMusic();
    void StopMusic();
    void AddRadio(engine::Ref<engine::Component> levelRadio) { radio = levelRadio; }
    void RemoveRadio() { radio = nullptr; }
    void ExecuteFilterFade(GameScreenType screen);
    void ExecuteCutsceneFade(bool enter);

    // Items and jobs

    void ItemPickUp(engine::Vec3 position);
    /// An item goes into the wallet.
    void ResourcePickup(ResourceType type);
    void DepositItem(engine::Vec3 position);
    void DumpItems(engine::Vec3 position);
    /// Heard only for the player.
    void ResourceInteract(PawnSoundType pawn);
    /// Heard only for the player.
    void PlaceNewTire(PawnSoundType pawn);
    void StartInteraction(engine::Vec3 position);
    void CancelInteraction();
    /// Each start begins the loop anew.
    void SprayPaintLoopToggle(bool start);
    void CarJob(CarJobStageSound stage, engine::Vec3 position);
    void CarJobMoney(engine::Vec3 position);
    void CarBehaviour(CarBehaviourSoundType type, engine::Vec3 position);

    // Stations and constructions

    void ConverterStart(engine::Vec3 position);
    void ConverterEnd(engine::Vec3 position);
    void AddCrafterPart(engine::Vec3 position);
    void CrafterComplete(engine::Vec3 position);
    void ChargerStart(engine::Vec3 position);
    void ChargerFinish(engine::Vec3 position);
    void MakeHotDog(engine::Vec3 position);
    void Upgrade(UpgradeSoundType type);
    void UpgradeComplete(UpgradeSoundType type);
    void Construct();

    // Screens and counters

    /// The tick of a payment that lands; at most one a frame.
    void UpdateRequirements();
    /// The tick of money that leaves the wallet; at most one a frame.
    void ThrowCurrency();
    void ButtonDown(ButtonSoundType type);
    void Cutscene();
    void InteractionComplete(InteractableSoundType type);

private:
    void OnCreate() override;
    void CheckWiring(std::vector<std::string>& problems) const;
    void PlayCashCounter(ScreenSounds::CashCounter counter, double& lastPlayed);

    static inline engine::Ref<SoundSystem> instance;

    engine::Ref<SoundSystemSettings> settings;
    engine::Ref<AmbienceControl> ambience;
    engine::Ref<AudioSourcePlayback> playback;
    engine::Ref<::Music> music;
    ScreenSounds screens;
    InteractionSounds interactions;
    ConstructionSounds construction;
    engine::Asset<PawnSoundData> player, client, worker;

    engine::Ref<engine::Component> radio;
};
