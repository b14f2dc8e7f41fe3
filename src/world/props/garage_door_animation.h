#pragma once
#include <vector>

#include "engine/scene/component.h"

/// A roll-up door: its object rises from the ground, and each panel is hidden as it passes the lintel. The walk grid is
/// told whenever the door comes to rest.
class GarageDoorAnimation : public engine::Component {
public:
    static void Describe(engine::Type<GarageDoorAnimation>& type);

    void Open() { motion = Motion::Opening; }
    void Close() { motion = Motion::Closing; }
    /// Only the first call does anything.
    void BakeDoorSilhouetteIntoPathfindGridAfterFirstCarArrived();

private:
    enum class Motion { None, Opening, Closing };

    void OnCreate() override;
    void OnFrame() override;

    /// Returns whether the door has come to its end.
    bool Roll();
    void BakeDoorway() const;

    std::vector<engine::Ref<engine::SceneObject>> segments;

    Motion motion = Motion::None;
    engine::Vec3 doorPositionFlatten;
    int doorPathfindGridBakeSize = 10;  ///< In nodes. Stands when no panel has a collider to measure.
    bool bakedAfterFirstCar = false;
};
