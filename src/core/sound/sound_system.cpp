/*
 * Receives the game's sound events and passes them to the part that handles them. An event method
 * picks an asset from one of the sound sets, resolves it with SoundOf and plays it, at a position
 * if it belongs to a place in the world. Music events join the track list to the playback, and
 * screen and cutscene fades go to the settings. One instance outlives scene changes, and the
 * last-play times kept in its sets limit repeats across callers.
 */
#include "core/sound/sound_system.h"

#include "core/sound/ambience_control.h"
#include "core/sound/audio_source_playback.h"
#include "core/sound/music.h"
#include "core/sound/pawn_sound_data.h"
#include "core/sound/sound_system_tools.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"

using engine::Vec3;
using SoundSystemTools::SoundOf;

namespace {

// Seconds of game time within which a sound is not played again.
constexpr float resourcePickUpWindow = 0.05f;
// Twice the car-job window, though both are measured against the same last-play time.
constexpr float dumpWindow = 0.1f;
constexpr float carJobWindow = 0.05f;
// Shorter than a frame at 60 frames per second, about 0.017 s, so at that rate it only merges
// calls made within one frame.
constexpr float cashCounterWindow = 0.01f;

template <class Enum>
const SoundData& SoundFor(const SoundDataGroup::Sounds& sounds, Enum value) {
    // The enum's number is the position in the list.
    return SoundOf(sounds, static_cast<int>(value));
}

}  // namespace

void SoundSystem::Describe(engine::Type<SoundSystem>& type) {
    type.Field("settings", &SoundSystem::settings)
        .Field("ambience", &SoundSystem::ambience)
        .Field("playback", &SoundSystem::playback)
        .Field("music", &SoundSystem::music)
        .Field("screens", &SoundSystem::screens)
        .Field("interactions", &SoundSystem::interactions)
        .Field("construction", &SoundSystem::construction)
        .Field("player", &SoundSystem::player)
        .Field("client", &SoundSystem::client)
        .Field("worker", &SoundSystem::worker)
        .Action("ButtonDown", &SoundSystem::ButtonDown)
        .Check(&SoundSystem::CheckWiring);
}

void SoundSystem::CheckWiring(std::vector<std::string>& problems) const {
    // Initialize and the music methods use these parts without testing them, so a gap has to be
    // found here.
    if (!settings || !ambience || !playback || !music) problems.emplace_back("a part of the sound system is not set");
    if (!player || !client || !worker) problems.emplace_back("a pawn's sound set is not set");

    // Gathers the interaction and construction sounds that are played with PlayAt, which is silent
    // without a rollOff. A sound played with Play, such as placeTire, does not need one and is
    // left out. An event method that starts to use PlayAt needs its sound added here.
    SoundDataGroup::Sounds positional{
        interactions.grabItem,         interactions.depositItem,     interactions.dumpItems,
        interactions.beginInteraction, construction.converterStart,  construction.converterEnd,
        construction.chargerStart,     construction.chargerComplete, construction.crafterPart,
        construction.crafterComplete,  construction.kioskHotDog};
    positional.insert(positional.end(), interactions.carJobSounds.begin(), interactions.carJobSounds.end());
    positional.insert(positional.end(), interactions.carBehaviours.begin(), interactions.carBehaviours.end());
    // Stops at the first match, so there is one report however many sounds are affected.
    if (std::ranges::any_of(positional, [](const auto& sound) { return SoundOf(sound).rollOff.IsEmpty(); })) {
        problems.emplace_back("a sound that plays at a position is missing or has no rollOff, so it is never heard");
    }
}

void SoundSystem::OnCreate() {
    // A second sound system, for example from a scene that is loaded again, removes its own object
    // and leaves the first in place. The return comes before instance is set, so that still points
    // to the first.
    if (instance) return engine::Destroy(Object());
    instance = this;
    engine::Scenes::MakePersistent(Object());
}

void SoundSystem::Initialize(const SoundVolumes& volumes) {
    settings->Initialize(volumes);
    // Has no effect while music plays, so calling Initialize again does not interrupt the track.
    RestartMusic();
    // Unlike the music, the ambience starts afresh on a repeated call, since OnLevelStart forces
    // the change into the garage.
    ambience->OnLevelStart();
}

engine::Asset<PawnSoundData> SoundSystem::SetPawnSound(PawnSoundType type) const {
    if (type == PawnSoundType::Player) return player;
    // A type that is neither Player nor Client gets the worker's set.
    return type == PawnSoundType::Client ? client : worker;
}

void SoundSystem::GetAmbienceTrigger(AudioTrigger& trigger) {
    ambience->AddTrigger(trigger);
}

void SoundSystem::NextMusic() {
    // The track index moves on before playback is asked. With an empty track list the result is an
    // empty track, which stops the music.
    playback->NextMusic(music->NextTrack());
}

void SoundSystem::RestartMusic() {
    // Does not move the track index, so after StopMusic it starts the same track again.
    playback->StartMusic(music->CurrentTrack());
}

void SoundSystem::StopMusic() {
    playback->StopMusic();
}

void SoundSystem::ExecuteFilterFade(GameScreenType screen) {
    settings->ExecuteFilterFade(screen);
}

void SoundSystem::ExecuteCutsceneFade(bool enter) {
    settings->CustScene(enter);
}

void SoundSystem::ItemPickUp(Vec3 position) {
    SoundOf(interactions.grabItem).PlayAt(position);
}

void SoundSystem::ResourcePickup(ResourceType type) {
    // One last-play time serves the whole list, so two different resources picked up 0.03 s apart
    // give one sound.
    SoundFor(interactions.resourceSounds, type).Play(interactions.lastResourcePickUpTime, resourcePickUpWindow);
}

void SoundSystem::DepositItem(Vec3 position) {
    SoundOf(interactions.depositItem).PlayAt(position);
}

void SoundSystem::DumpItems(Vec3 position) {
    // Shares its last-play time with CarJob. After a car-job sound at 10.00 s, a dump at 10.07 s
    // is dropped because 0.07 is within 0.1, whereas another car-job sound at that moment would
    // play.
    SoundOf(interactions.dumpItems).PlayAt(position, interactions.lastInteractionTime, dumpWindow);
}

void SoundSystem::ResourceInteract(PawnSoundType pawn) {
    // Clients and workers make no sound here, and the same holds for PlaceNewTire.
    if (pawn == PawnSoundType::Player) SoundOf(interactions.defaultInteract).Play();
}

void SoundSystem::PlaceNewTire(PawnSoundType pawn) {
    if (pawn == PawnSoundType::Player) SoundOf(interactions.placeTire).Play();
}

void SoundSystem::StartInteraction(Vec3 position) {
    SoundOf(interactions.beginInteraction).PlayAt(position);
}

void SoundSystem::CancelInteraction() {
    SoundOf(interactions.cancelInteraction).Play();
}

void SoundSystem::SprayPaintLoopToggle(bool start) {
    if (start) {
        // Uses the dedicated hold source and not one from the pool, so that the matching call with
        // false knows which source to stop.
        playback->HoldSourcePlay(SoundOf(interactions.sprayLoop));
    } else {
        playback->StopHoldSource();
    }
}

void SoundSystem::CarJob(CarJobStageSound stage, Vec3 position) {
    // The stages share one last-play time, so two cars that reach a stage within 0.05 s of each
    // other are heard once.
    SoundFor(interactions.carJobSounds, stage).PlayAt(position, interactions.lastInteractionTime, carJobWindow);
}

void SoundSystem::CarJobMoney(Vec3 position) {
    // Takes its sound from the same list as CarJob but skips the window, so a job sound just
    // before it cannot suppress the money sound. It also leaves the shared last-play time as it
    // was.
    SoundFor(interactions.carJobSounds, CarJobStageSound::JobDoneMoney).PlayAt(position);
}

void SoundSystem::CarBehaviour(CarBehaviourSoundType type, Vec3 position) {
    SoundFor(interactions.carBehaviours, type).PlayAt(position);
}

void SoundSystem::ConverterStart(Vec3 position) {
    SoundOf(construction.converterStart).PlayAt(position);
}

void SoundSystem::ConverterEnd(Vec3 position) {
    SoundOf(construction.converterEnd).PlayAt(position);
}

void SoundSystem::AddCrafterPart(Vec3 position) {
    SoundOf(construction.crafterPart).PlayAt(position);
}

void SoundSystem::CrafterComplete(Vec3 position) {
    SoundOf(construction.crafterComplete).PlayAt(position);
}

void SoundSystem::ChargerStart(Vec3 position) {
    SoundOf(construction.chargerStart).PlayAt(position);
}

void SoundSystem::ChargerFinish(Vec3 position) {
    SoundOf(construction.chargerComplete).PlayAt(position);
}

void SoundSystem::MakeHotDog(Vec3 position) {
    SoundOf(construction.kioskHotDog).PlayAt(position);
}

void SoundSystem::Upgrade(UpgradeSoundType type) {
    SoundFor(construction.upgradeSounds, type).Play();
}

void SoundSystem::UpgradeComplete(UpgradeSoundType type) {
    SoundFor(construction.upgradeCompleteSounds, type).Play();
}

void SoundSystem::Construct() {
    // Played on the UI source, which the cash counters use as well.
    SoundOf(construction.constructStart).Play(*playback->UI());
}

void SoundSystem::UpdateRequirements() {
    // Landing and throwing have separate last-play times, so neither suppresses the other.
    PlayCashCounter(ScreenSounds::CashCounter::Land, screens.moneyLand);
}

void SoundSystem::ThrowCurrency() {
    PlayCashCounter(ScreenSounds::CashCounter::Throw, screens.moneyThrow);
}

void SoundSystem::PlayCashCounter(ScreenSounds::CashCounter counter, double& lastPlayed) {
    // The time is passed on by reference, so the play is recorded in the field the caller chose.
    SoundFor(screens.cashCounters, counter).Play(*playback->UI(), lastPlayed, cashCounterWindow);
}

void SoundSystem::ButtonDown(ButtonSoundType type) {
    // A button type without an entry in the list is silent. A negative value becomes a very large
    // size_t and fails the same test.
    if (const auto index = static_cast<size_t>(type); index < screens.buttons.size()) {
        SoundOf(screens.buttons[index]).Play();
    }
}

void SoundSystem::Cutscene() {
    SoundOf(screens.cutscene).Play();
}

void SoundSystem::InteractionComplete(InteractableSoundType type) {
    SoundFor(screens.timeInteractables, type).Play();
}
