#pragma once
#include <vector>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/jobs/car_sequence_interactable.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

/// One arc of the ring that a painter walks. Angles are bearings in the world: 0 is +z, and they grow toward +x.
struct PaintSector {
    PaintSector(float fromRad, float toRad);

    float sectorPointFromRad;
    float sectorPointToRad;
    float sectorPointMiddleRad;
    engine::Vec3 sectorPointFromVector;
    engine::Vec3 sectorPointToVector;
    engine::Vec3 sectorPointMiddleVector;
    engine::Ref<engine::LineRenderer> lineRenderer;
    bool completed = false;
};

/// Takes one spray can, and is then painted by walking all the way round it, one pawn at a time.
class CarPaintingInteractable : public CarSequenceInteractable {
public:
    static constexpr float RingRadius = 10;

    static void Describe(engine::Type<CarPaintingInteractable>& type);

    ResourceType RequiredType() const { return requiredType; }
    /// The can has been used up, so anyone can paint.
    bool ResourceTaken() const { return resourceTaken; }
    void SetResourceTaken(bool taken) { resourceTaken = taken; }
    /// The first in ring order. Null when all are painted, and before the activation.
    const PaintSector* GetIncompletedSector() const;
    /// Over the unpainted stretch nearest to `from`, close enough in to be painted there. Empty when all are painted,
    /// and before the activation.
    std::optional<engine::Vec3> NextStretch(engine::Vec3 from) const;

private:
    void OnFrame() override;
    void InteractActivated() override;
    void InteractCompleted() override;
    void InteractStay(Pawn& pawn) override;
    void InteractExit(Pawn& pawn) override;

    void CheckProgress();
    void Paint(PaintSector& sector);
    engine::Routine BlendPaint();
    void ReleasePainter();

    int sectorAmount = 16;
    engine::Ref<engine::LineRenderer> lineRenderer;  ///< Copied for each sector.
    std::vector<engine::Ref<engine::MeshRenderer>> meshesToPaint;
    engine::Color targetColor{1, 0, 0, 1};
    ResourceType requiredType = ResourceType::Spray;
    float guideRadius = 7.5f;  ///< From the ring's centre to where `NextStretch` points. Keep it inside the reach.

    std::vector<PaintSector> sectors;
    bool resourceTaken = false;
    engine::Color carStartColor;
    engine::RoutineHandle paintTransition;
};

/// Ends the stage when all its parts are painted. Wire that stage's `onCompleted` to `Complete`.
class CarPaintingSequence : public CarPitStopSequence {
public:
    static void Describe(engine::Type<CarPaintingSequence>& type);

    engine::Ref<CarPaintingInteractable> GetIncompleteInteractable() const { return FirstIncomplete(interactables); }
    std::optional<engine::Vec3> NextPlace(engine::Vec3 from) const override;

private:
    void OnActivated() override { ActivateAll(interactables); }
    void OnInteractableComplete(CarSequenceInteractable& part) override;

    std::vector<engine::Ref<CarPaintingInteractable>> interactables;
};
