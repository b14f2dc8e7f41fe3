#pragma once
#include "engine/scene/component.h"

/// A puddle that spreads, and shrinks when it is mopped up.
class SplashAnimation : public engine::Component {
public:
    static void Describe(engine::Type<SplashAnimation>& type);

    /// Each flag clears itself when the puddle has reached its limit. Spreading wins over cleaning.
    void SetStart(bool on) { start = on; }
    void SetClean(bool on) { clean = on; }

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::SceneObject> splash;

    bool start = false;
    bool clean = false;
};
