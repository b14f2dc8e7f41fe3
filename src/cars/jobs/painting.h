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
    /// Where a painter at `from` should run to: over the unpainted stretch `leadSectors` on from the nearest one, the
    /// way that the unpainted arc runs, close enough in to be painted there. Empty when all are painted, and before
    /// the activation.
    std::optional<engine::Vec3> NextStretch(engine::Vec3 from) const;
    /// The painter sprays, and is heard and seen to, only while it paints new stretches.
    bool Spraying() const { return spraying; }

    /// When a stretch is painted after a pause, and when none has been for `sprayHoldSeconds`.
    engine::Event<> onSprayStart;
    engine::Event<> onSprayStop;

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
    void StartSpray();
    void StopSpray();

    int sectorAmount = 16;
    engine::Ref<engine::LineRenderer> lineRenderer;  ///< Copied for each sector.
    std::vector<engine::Ref<engine::MeshRenderer>> meshesToPaint;
    engine::Color targetColor{1, 0, 0, 1};
    ResourceType requiredType = ResourceType::Spray;
    float guideRadius = 7.5f;  ///< From the ring's centre to where `NextStretch` points. Keep it inside the reach.
    int leadSectors = 3;       ///< How far `NextStretch` leads a painter on, so that it keeps running.
    /// Game seconds after a stroke for which the painter goes on spraying. A runner paints the next well within it.
    float sprayHoldSeconds = 0.6f;

    std::vector<PaintSector> sectors;
    bool resourceTaken = false;
    engine::Color carStartColor;
    bool spraying = false;
    double lastStroke = 0;  ///< Game time of the last stretch painted.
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
