#pragma once
#include "engine/scene/component.h"

/// Shows either a tyre or the sparks of the bare rim.
class SparksScript : public engine::Component {
public:
    static void Describe(engine::Type<SparksScript>& type);

    void SetBroke(bool broke) { isBroke = broke; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool isBroke = false;
    engine::Ref<engine::SceneObject> tire;
    engine::Ref<engine::SceneObject> particle;
};
