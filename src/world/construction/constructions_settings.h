#pragma once
#include "engine/scene/component.h"

class ResourceAnimationData;

/// How paying feels, for every construction and worker upgrade.
struct ConstructionsSettings {
    static void Describe(engine::Type<ConstructionsSettings>& type);

    /// What one tick pays of `remaining` after `rampTime` seconds of paying: at least 1.
    int LumpSize(float rampTime, int remaining) const;

    float constructionSpeed = 1;         ///< Multiplies the ramp time before the curve is read.
    float constructionCooldown = 0.05f;  ///< Seconds between two ticks.
    engine::Curve resourceCurve;         ///< From ramp time to the share of the remainder that a tick pays.
    engine::Asset<ResourceAnimationData> throwSettings;
};
