#pragma once
#include <vector>

#include "world/construction/payment_spot.h"

namespace engine {
class Animator;
}

class ConstructionUI;

/// A part of the garage that is for sale. It builds nothing itself: `onComplete` and `onCompleted` are wired to that.
class Construction : public PaymentSpot {
public:
    static void Describe(engine::Type<Construction>& type);

    /// Raised whenever the player completes any construction.
    static inline engine::PerRun<engine::Event<>> GlobalOnComplete;

    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;

    SaveList SavedIn() const override { return SaveList::Constructions; }
    const std::vector<ResourceCollection>& BuildRequirements() const { return buildRequirements; }
    int StageCount() const override { return static_cast<int>(buildRequirements.size()); }

    /// Before `Initialize` it only records the unlock, which the set-up then finds.
    void Unlock();
    void CompleteStage();
    void CompleteConstruction();

private:
    const ResourceCollection& StageRequirements(int stage) const override;
    void CheckStage() override;
    void Complete() override { CompleteConstruction(); }
    void StoreProgress(bool save) override;
    void OnFirstLump() override;
    void OnLumpPaid() override;
    void OnLumpArrived() override;

    void ApplyRemoteOverride();
    void LoadCompleted();
    void RaiseBuilt(std::string_view name, const engine::Event<>& event);
    void ShowStage();
    engine::Routine CelebrateAfterDelay();
    void Celebrate();
    bool IsRecordedAsCompleted() const;
    void CheckStages(std::vector<std::string>& problems) const;

    std::vector<ResourceCollection> buildRequirements;
    engine::Ref<engine::Animator> animator;  ///< Optional: its parameter "Stage" follows the current stage.
    engine::Ref<ConstructionUI> constructionUI;
    engine::Event<> onStartConstruction;

    bool loading = false;
};
