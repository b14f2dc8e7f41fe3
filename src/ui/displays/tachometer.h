#pragma once
#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// A gauge that glides to the value it is given.
class Tachometer : public engine::Component {
public:
    static void Describe(engine::Type<Tachometer>& type);

    void SetNewFillValue(float value) { targetFill = value; }

private:
    void OnFrame() override;

    engine::Ref<engine::Image> fill;
    float fillSpeed = 1;  ///< Whole gauges a second.
    float targetFill = 0;
};
