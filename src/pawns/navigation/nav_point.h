#pragma once
#include "engine/scene/component.h"
#include "state/level/zone_type.h"

enum class NavPointType { Default, ResourceStorage, Trash, CraftingStation };

namespace NavMesh {

/// A place that bots look up by zone and kind. The colliders of its children are what a worker may use there.
class NavPoint : public engine::Component {
public:
    static void Describe(engine::Type<NavPoint>& type);

    ZoneType Zone() const { return zone; }
    void SetZone(ZoneType newZone) { zone = newZone; }
    NavPointType PointType() const { return pointType; }

    /// The exact spot to walk to, if that is not the point itself.
    engine::Ref<engine::SceneObject> CustomPoint() const { return customPoint; }
    /// What to face on arrival, if anything.
    engine::Ref<engine::SceneObject> LookAtPoint() const { return lookAtPoint; }
    engine::Vec3 Destination() const { return customPoint ? customPoint->Position() : Object().Position(); }

private:
    ZoneType zone = ZoneType::None;
    NavPointType pointType = NavPointType::Default;
    engine::Ref<engine::SceneObject> customPoint;
    engine::Ref<engine::SceneObject> lookAtPoint;
};

}  // namespace NavMesh
