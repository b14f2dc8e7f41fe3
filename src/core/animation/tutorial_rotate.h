#pragma once
#include "engine/scene/component.h"

/// Circles its object round the vertical through `target`.
class TutorialRotate : public engine::Component {
public:
    static void Describe(engine::Type<TutorialRotate>& type);

private:
    void OnFrame() override;

    engine::Ref<engine::SceneObject> target;
    float speed = 0;  ///< Degrees a second.
};
