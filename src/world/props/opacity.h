#pragma once
#include <span>
#include <vector>

#include "core/transitions/custom_animator.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

/// How clear a thing's meshes are. Whoever wants to see through it asks, and it fades to the clearest that anyone asks
/// for, so that a moment looks the same whatever led to it. Nothing else should fade these meshes.
class Opacity : public engine::Component {
public:
    static void Describe(engine::Type<Opacity>& type);

    /// Asks for `alpha` until `asker` takes it back. Asking again replaces its request. A change that this makes is
    /// faded over `seconds`.
    void Request(const engine::Component& asker, float alpha, float seconds);
    void Release(const engine::Component& asker, float seconds);

    /// The alpha that it shows or is fading to: the lowest asked for, or 1.
    float Target() const;

private:
    struct Ask {
        engine::Ref<const engine::Component> asker;
        float alpha = 1;
    };

    void OnDisable() override;

    void Settle(float seconds);

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;

    std::vector<Ask> asks;
    float fadingTo = 1;
    CustomAnimator::Handles fading;
};
