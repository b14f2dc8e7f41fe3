#pragma once
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Core {

/// Shows the frame rate, smoothed. When it is created it also makes `fps` the target rate, without vertical sync.
class Fps : public engine::Component {
public:
    static void Describe(engine::Type<Fps>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Ref<engine::Text> text;
    float fps = 60;
};

}  // namespace Core
