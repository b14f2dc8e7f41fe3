#pragma once
#include <vector>

#include "world/timed/generic_time_interactable.h"

namespace engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

/// Toys that do something each time the player has stood on their spot. None of them is saved.
namespace World::Decorations {

/// Changes to its next colour.
class HueLampInteractable final : public GenericTimeInteractable {
public:
    static void Describe(engine::Type<HueLampInteractable>& type);

private:
    void OnActivate() override { UpdateLamp(); }
    void OnCompleted(engine::Ref<Pawn> pawn) override;

    void UpdateLamp();
    void CheckColors(std::vector<std::string>& problems) const;

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    engine::Ref<engine::ParticleSystem> glowParticle;  ///< Optional.
    std::vector<engine::Color> colors;

    std::size_t colorIndex = 0;
};

/// Changes to its next channel.
class TVInteractable final : public GenericTimeInteractable {
public:
    static void Describe(engine::Type<TVInteractable>& type);

private:
    void OnActivate() override { UpdateTV(); }
    void OnCompleted(engine::Ref<Pawn> pawn) override;

    void UpdateTV();
    void CheckChannels(std::vector<std::string>& problems) const;

    std::vector<engine::Ref<engine::SceneObject>> tvChannels;

    std::size_t channelIndex = 0;
};

struct RadioChannel {
    static void Describe(engine::Type<RadioChannel>& type);

    engine::Ref<engine::SceneObject> particles;  ///< Optional.
};

/// Skips to the next track of the game's music, and dances while any plays.
class RadioInteractable final : public GenericTimeInteractable {
public:
    static void Describe(engine::Type<RadioInteractable>& type);

private:
    void OnInitialized() override;
    void OnCompleted(engine::Ref<Pawn> pawn) override;
    void OnStart() override;

    void MusicVisualsToggle();
    void ToggleParticles();
    void CheckChannels(std::vector<std::string>& problems) const;

    std::vector<RadioChannel> channels;
    engine::Event<> onRadioOn;
    engine::Event<> onRadioOff;
    engine::Ref<engine::Animator> animator;

    bool radioOn = false;
    std::size_t channelIndex = 0;
};

struct SlotMachineReward {
    static void Describe(engine::Type<SlotMachineReward>& type);

    int amount = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
};

/// Spins for free, and pays one of its rewards straight into the wallet.
class SlotMachineInteractable final : public GenericTimeInteractable {
public:
    static void Describe(engine::Type<SlotMachineInteractable>& type);

private:
    void OnCompleted(engine::Ref<Pawn> pawn) override;

    engine::Routine Spin();
    void PullLever();
    void SpinReels();
    void PayReward();
    void CheckRewards(std::vector<std::string>& problems) const;

    std::vector<SlotMachineReward> rewards;
    std::vector<engine::Ref<engine::SceneObject>> slotTransforms;  ///< The reels, in the order in which they stop.
    engine::Ref<engine::SceneObject> pullerTransform;
    float spinTime = 1;  ///< Both in seconds of real time.
    float afterSpinDelayTime = 1;
    engine::Event<> onSpinCompleted;

    engine::RoutineHandle spin;
};

}  // namespace World::Decorations
