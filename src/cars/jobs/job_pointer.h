#pragma once
#include "engine/scene/component.h"

class Pitstop;

/// Points at where the player must stand next for the car in a bay (on the ring by a worn wheel or by the spot where a
/// part is handed over, on the next stretch of a painting ring) and follows it as it moves. Its arrow shows only while
/// there is such a place.
class JobPointer : public engine::Component {
public:
    static void Describe(engine::Type<JobPointer>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    /// From the place on the floor to where the arrow's own object must stand for its tip to be seen over it.
    engine::Vec3 SightOffset() const;

    engine::Ref<Pitstop> pitstop;
    engine::Ref<engine::SceneObject> arrow;
};
