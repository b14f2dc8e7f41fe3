#pragma once
#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class LevelZoneBounds;
class Pawn;

/// An area of a level. What is placed under it belongs to it, and it tells the bus of the pawns within its bounds.
class LevelZone : public engine::Component {
public:
    static void Describe(engine::Type<LevelZone>& type);

    ZoneType Zone() const { return zone; }

    void OnPawnEnter(Pawn& pawn) const;
    void OnPawnStay(Pawn& pawn) const;
    void OnPawnExit(Pawn& pawn) const;

    /// For designers: log the ids placed under this zone.
    void PrintZoneMilestones() const;
    void PrintZoneMilestoneListeners() const;

private:
    void OnCreate() override;

    ZoneType zone = ZoneType::None;
    engine::Ref<LevelZoneBounds> bounds;  ///< Without it the zone raises nothing.
};

/// The trigger box of a zone.
class LevelZoneBounds : public engine::Component {
public:
    static void Describe(engine::Type<LevelZoneBounds>& type);

    void Setup(LevelZone& owner);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Vec3 size = engine::One;
    engine::Vec3 center = engine::Zero;

    engine::Ref<LevelZone> zone;
};
