/*
 * Moves a door up or down a little each frame until it passes an end height, then tells the walk
 * grid to bake the doorway again. Open and Close just set the motion, and OnFrame does the work
 * until Roll reports arrival. The place and size to bake are measured once, at creation.
 */
#include "world/props/garage_door_animation.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "pawns/navigation/pathfind_grid.h"

namespace {

constexpr float RollSpeed = 5;
// Heights in the world.
constexpr float ClosedBelow = 0.05f;
constexpr float OpenAbove = 7;
// Must stay above OpenAbove, or the door could stop climbing before it counts as open.
constexpr float RisesUpTo = 7.1f;
constexpr float LintelHeight = 7.2f;

}  // namespace

void GarageDoorAnimation::Describe(engine::Type<GarageDoorAnimation>& type) {
    type.Field("segments", &GarageDoorAnimation::segments)
        .Action("Open", &GarageDoorAnimation::Open)
        .Action("Close", &GarageDoorAnimation::Close)
        .Action("BakeDoorSilhouetteIntoPathfindGridAfterFirstCarArrived",
                &GarageDoorAnimation::BakeDoorSilhouetteIntoPathfindGridAfterFirstCarArrived);
}

void GarageDoorAnimation::OnCreate() {
    doorPositionFlatten = engine::Flat(Object().Position());
    for (const auto& segment : segments) {
        const auto collider = segment->GetComponent<engine::Collider>();
        if (!collider) continue;
        const engine::Bounds bounds = collider->GetBounds();
        doorPositionFlatten = engine::Flat(bounds.center);
        // The longest side covers the doorway whichever way it faces: 6.4 by 3 by 0.2 gives 6.
        doorPathfindGridBakeSize = engine::RoundToInt(std::max({bounds.size.x, bounds.size.y, bounds.size.z}));
        return;
    }
}

void GarageDoorAnimation::OnFrame() {
    if (motion == Motion::None) return;
    const bool hasArrived = Roll();
    for (const auto& segment : segments) {
        // Runs both ways, so panels come back as a closing door brings them below the lintel.
        if (segment) segment->SetActive(segment->Position().y <= LintelHeight);
    }
    if (hasArrived) {
        motion = Motion::None;
        BakeDoorway();
    }
}

bool GarageDoorAnimation::Roll() {
    // The cap takes hold from frames of 0.2 seconds, so a long hitch moves the door by 1 at most.
    const float step = std::min(RollSpeed * engine::Time::Delta(), 1.f);
    engine::Vec3 position = Object().Position();
    if (motion == Motion::Opening && position.y < RisesUpTo) position.y += step;
    if (motion == Motion::Closing && position.y > 0) position.y -= step;
    Object().SetPosition(position);
    // A door told to open when it is already above OpenAbove arrives at once, and the doorway is
    // baked once more.
    return motion == Motion::Opening ? position.y > OpenAbove : position.y < ClosedBelow;
}

void GarageDoorAnimation::BakeDoorSilhouetteIntoPathfindGridAfterFirstCarArrived() {
    if (!std::exchange(bakedAfterFirstCar, true)) BakeDoorway();
}

void GarageDoorAnimation::BakeDoorway() const {
    PathfindGrid::OnBakeGridPart().Raise(doorPositionFlatten, doorPathfindGridBakeSize);
}
