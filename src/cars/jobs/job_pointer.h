#pragma once
#include "engine/scene/component.h"

class Pitstop;

/// Stands where the player must stand next for the car in a bay (on the ring by a worn wheel or by the spot where a
/// part is handed over, on the next stretch of a painting ring) and follows it as it moves. Its arrow shows only while
/// there is such a place.
class JobPointer : public engine::Component {
public:
    static void Describe(engine::Type<JobPointer>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    engine::Ref<Pitstop> pitstop;
    engine::Ref<engine::SceneObject> arrow;
};
