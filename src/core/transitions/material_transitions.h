#pragma once
#include <memory>

#include "core/transitions/custom_transition.h"
#include "engine/render/material.h"

/// Changes a material's main colour, and stops at its ends where the curve overshoots.
class TransitionMaterialColor final : public CustomTransition {
public:
    /// `material` is what `MeshRenderer::OwnMaterial` gives.
    TransitionMaterialColor(std::shared_ptr<engine::Material> material, float duration, engine::Color startColor,
                            engine::Color endColor, engine::Curve curve, Callback callback = {},
                            Type type = Type::Linear)
        : CustomTransition(duration, std::move(curve), std::move(callback), type),
          material(std::move(material)),
          startColor(startColor),
          endColor(endColor) {}

private:
    void UpdateLerp(float factor) const override {
        if (material) material->color = engine::Lerp(startColor, endColor, factor);
    }

    std::shared_ptr<engine::Material> material;
    engine::Color startColor;
    engine::Color endColor;
};
