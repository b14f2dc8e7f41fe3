#pragma once
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// The countdown on a button that is waiting for something. It runs in real time.
class ButtonTimer : public engine::Component {
public:
    static void Describe(engine::Type<ButtonTimer>& type);

    /// Counts `seconds` down, and calls `check` every `checkSeconds` until stopped, even after reaching 0.
    void SetWatch(float seconds, float checkSeconds, engine::Callback<> check);
    /// The label stays as it is.
    void Stop() { onCheck = nullptr; }

private:
    void OnFrame() override;

    engine::Ref<engine::Text> text;

    float time = 0;
    float checkTime = 0;
    float untilCheck = 0;
    engine::Callback<> onCheck;
};
