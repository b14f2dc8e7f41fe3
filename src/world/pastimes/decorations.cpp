/*
 * Each toy here waits for the timed base class to report a completed stay, then changes its own
 * state and pushes it to the scene. The lamp, television and radio step an index through a list
 * and redraw from it, while the slot machine runs a routine that ends by switching itself off. The
 * lists come from content, so an empty one is reported twice: by the check that Describe
 * registers, and in the log when the toy needs the list.
 */
#include "world/pastimes/decorations.h"

#include "core/helpers/collection_ext.h"
#include "core/sound/audio_source_playback.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "state/save/game_data_manager.h"

namespace World::Decorations {
namespace {

// Shared by the content checks and the run-time log, so that both report a problem in the same
// words.
constexpr std::string_view NoColors = "a lamp needs at least one of \"colors\"";
constexpr std::string_view NoTvChannels = "a television needs at least one of \"tvChannels\"";
constexpr std::string_view NoChannels = "a radio needs at least one of \"channels\"";
constexpr std::string_view NoRewards = "a slot machine needs at least one of \"rewards\"";

constexpr engine::Vec3 LeverPulled{65, 0, 0};
constexpr float LeverPullSeconds = 0.3f;
constexpr float LeverReturnSeconds = 0.5f;

// The object's path comes first in the message, so that the toy at fault can be found among others
// of its kind.
void LogContentError(const engine::Component& toy, std::string_view problem) {
    engine::Log::Error("{}: {}", toy.Object().Path(), problem);
}

// Wraps round at the end: with three entries the index goes 0, 1, 2 and back to 0. An empty list
// leaves it alone, since a remainder by zero is undefined.
void Step(std::size_t& index, std::size_t count) {
    if (count > 0) index = (index + 1) % count;
}

}  // namespace

void HueLampInteractable::Describe(engine::Type<HueLampInteractable>& type) {
    type.Base<GenericTimeInteractable>()
        .Field("meshes", &HueLampInteractable::meshes)
        .Field("glowParticle", &HueLampInteractable::glowParticle)
        .Field("colors", &HueLampInteractable::colors)
        .Check(&HueLampInteractable::CheckColors);
}

// Steps before it draws, so the first completed stay shows the second colour. Activation draws
// without a step and so keeps the current one.
void HueLampInteractable::OnCompleted(engine::Ref<Pawn>) {
    Step(colorIndex, colors.size());
    UpdateLamp();
}

void HueLampInteractable::UpdateLamp() {
    // Must come before the lookup below, because index 0 is already out of range in an empty list.
    if (colors.empty()) return LogContentError(*this, NoColors);

    const engine::Color color = colors[colorIndex];
    for (const engine::Ref<engine::MeshRenderer>& mesh : meshes) {
        // A mesh can have several material slots, and all of them take the colour.
        for (int slot = 0; slot < mesh->MaterialCount(); ++slot) mesh->OwnMaterial(slot)->color = color;
    }
    if (glowParticle) glowParticle->SetStartColor(color);
}

void HueLampInteractable::CheckColors(std::vector<std::string>& problems) const {
    if (colors.empty()) problems.emplace_back(NoColors);
}

void TVInteractable::Describe(engine::Type<TVInteractable>& type) {
    type.Base<GenericTimeInteractable>()
        .Field("tvChannels", &TVInteractable::tvChannels)
        .Check(&TVInteractable::CheckChannels);
}

void TVInteractable::OnCompleted(engine::Ref<Pawn>) {
    Step(channelIndex, tvChannels.size());
    UpdateTV();
}

void TVInteractable::UpdateTV() {
    if (tvChannels.empty()) return LogContentError(*this, NoTvChannels);

    // Switching all of them off first means that the previous channel need not be remembered, and
    // it also hides any that the scene started with. A sole channel goes off and straight on
    // again.
    for (const engine::Ref<engine::SceneObject>& channel : tvChannels) channel->SetActive(false);
    tvChannels[channelIndex]->SetActive(true);
}

void TVInteractable::CheckChannels(std::vector<std::string>& problems) const {
    if (tvChannels.empty()) problems.emplace_back(NoTvChannels);
}

void RadioChannel::Describe(engine::Type<RadioChannel>& type) {
    type.Field("particles", &RadioChannel::particles);
}

void RadioInteractable::Describe(engine::Type<RadioInteractable>& type) {
    type.Base<GenericTimeInteractable>()
        .Field("channels", &RadioInteractable::channels)
        .Field("onRadioOn", &RadioInteractable::onRadioOn)
        .Field("onRadioOff", &RadioInteractable::onRadioOff)
        .Field("animator", &RadioInteractable::animator)
        .State("radioOn", &RadioInteractable::radioOn)
        .Check(&RadioInteractable::CheckChannels);
}

// The visuals are brought in line at once, since music may already be playing when the radio
// appears. This also takes the first step through the channels.
void RadioInteractable::OnInitialized() {
    SoundSystem::Instance()->AddRadio(this);
    MusicVisualsToggle();
}

void RadioInteractable::OnStart() {
    GenericTimeInteractable::OnStart();
    // A radio that is built later has a fresh animator.
    animator->SetBool("Toggle", radioOn);
}

// The track changes first, because the visuals are chosen from whether music is playing after the
// skip.
void RadioInteractable::OnCompleted(engine::Ref<Pawn>) {
    SoundSystem::Instance()->NextMusic();
    MusicVisualsToggle();
}

// The flag must be set before anything else here: the particles, the animator and the choice of
// event all depend on it.
void RadioInteractable::MusicVisualsToggle() {
    radioOn = SoundSystem::Instance()->Playback()->MusicPlaying();
    ToggleParticles();
    animator->SetBool("Toggle", radioOn);
    (radioOn ? onRadioOn : onRadioOff).Raise();
}

// Every call moves on one channel, even while the radio is off. With three channels the index
// starts at 0, so the first call picks channel 1. Particles that were showing are hidden in either
// case.
void RadioInteractable::ToggleParticles() {
    if (channels.empty()) return LogContentError(*this, NoChannels);

    Step(channelIndex, channels.size());
    for (const RadioChannel& channel : channels) {
        if (channel.particles) channel.particles->SetActive(false);
    }
    if (const auto particles = channels[channelIndex].particles; radioOn && particles) particles->SetActive(true);
}

void RadioInteractable::CheckChannels(std::vector<std::string>& problems) const {
    if (channels.empty()) problems.emplace_back(NoChannels);
}

void SlotMachineReward::Describe(engine::Type<SlotMachineReward>& type) {
    type.Field("amount", &SlotMachineReward::amount).Field("particles", &SlotMachineReward::particles);
}

void SlotMachineInteractable::Describe(engine::Type<SlotMachineInteractable>& type) {
    type.Base<GenericTimeInteractable>()
        .Field("rewards", &SlotMachineInteractable::rewards)
        .Field("slotTransforms", &SlotMachineInteractable::slotTransforms)
        .Field("pullerTransform", &SlotMachineInteractable::pullerTransform)
        .Field("spinTime", &SlotMachineInteractable::spinTime)
        .Field("afterSpinDelayTime", &SlotMachineInteractable::afterSpinDelayTime)
        .Field("onSpinCompleted", &SlotMachineInteractable::onSpinCompleted)
        .Check(&SlotMachineInteractable::CheckRewards);
}

// While a spin is under way its handle blocks another, so a second completion can neither restart
// the reels nor pay twice.
void SlotMachineInteractable::OnCompleted(engine::Ref<Pawn>) {
    if (!spin) spin = Start(Spin());
}

// The lever and the reels are only set going here and move while the routine waits. With both
// times at 1 second, the reward is paid 1 second after the start and the machine switches off
// after 2. The event is raised even if there was no reward to pay.
engine::Routine SlotMachineInteractable::Spin() {
    PullLever();
    SpinReels();
    co_await engine::RealSeconds(spinTime);
    PayReward();
    onSpinCompleted.Raise();
    co_await engine::RealSeconds(afterSpinDelayTime);
    Activate(false);
}

// The two turns run one after the other, down in 0.3 seconds and back in 0.5, so the lever needs
// 0.8 seconds in all.
void SlotMachineInteractable::PullLever() {
    namespace Tweens = engine::Tweens;
    Tweens::Sequence(this)
        .Append(Tweens::LocalRotate(*pullerTransform, LeverPulled, LeverPullSeconds).SetEase(engine::Ease::OutBack))
        .Append(
            Tweens::LocalRotate(*pullerTransform, engine::Zero, LeverReturnSeconds).SetEase(engine::Ease::InOutCubic));
}

void SlotMachineInteractable::SpinReels() {
    float seconds = 0;
    for (const engine::Ref<engine::SceneObject>& reel : slotTransforms) {
        seconds += spinTime / static_cast<float>(slotTransforms.size());
        // The extra half makes each reel end on its far side: a draw of 2 gives 2.5 turns, or 900
        // degrees.
        const float turns = static_cast<float>(engine::Random::Shared().Range(1, 3)) + 0.5f;
        // The turn below is added to the current rotation, so the half turn left by the last spin
        // has to be cleared first.
        reel->SetLocalRotation(engine::NoRotation);
        engine::Tweens::LocalRotate(*reel, {turns * 360, 0, 0}, seconds, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::InOutBack);
    }
}

// The draw is made here, independently of the reels, whose final position says nothing about the
// reward.
void SlotMachineInteractable::PayReward() {
    if (rewards.empty()) return LogContentError(*this, NoRewards);

    const SlotMachineReward& reward = CollectionExt::GetRandomElement(rewards);
    for (const engine::Ref<engine::ParticleSystem>& particles : reward.particles) particles->Play();
    GameDataManager::I()->Profile().AddResource(ResourceType::Money, reward.amount, /*save=*/true, /*refresh=*/true,
                                                /*addToTotal=*/false);
}

void SlotMachineInteractable::CheckRewards(std::vector<std::string>& problems) const {
    if (rewards.empty()) problems.emplace_back(NoRewards);
}

}  // namespace World::Decorations
