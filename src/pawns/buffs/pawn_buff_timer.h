#pragma once
#include "engine/scene/component.h"

/// Calls back once, after a stretch of game time. Running it again starts over.
class PawnBuffTimer : public engine::Component {
public:
    static void Describe(engine::Type<PawnBuffTimer>& type);

    void Run(float seconds, engine::Callback<> onElapsed);

private:
    void OnFrame() override;

    bool running = false;
    float timeLeft = 0;
    engine::Callback<> callback;
};
