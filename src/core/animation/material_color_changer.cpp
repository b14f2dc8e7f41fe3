/*
 * Changes a mesh's colour at once or hands a timed transition to CustomAnimator, passing the
 * completion callback along either way.
 */
#include "core/animation/material_color_changer.h"

#include "core/transitions/custom_animator.h"
#include "core/transitions/material_transitions.h"
#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"

void MaterialColorChanger::Describe(engine::Type<MaterialColorChanger>& type) {
    // The action at the end wraps Change in a lambda that takes only `force`, so calls made
    // through it carry an empty callback.
    type.Field("meshRenderer", &MaterialColorChanger::meshRenderer)
        .Field("endColor", &MaterialColorChanger::endColor)
        .Field("duration", &MaterialColorChanger::duration)
        .Field("curve", &MaterialColorChanger::curve)
        .Action("Change", +[](MaterialColorChanger& changer, bool force) { changer.Change(force); });
}

void MaterialColorChanger::Change(bool force, engine::Callback<> onCompleted) {
    const auto& material = meshRenderer->OwnMaterial();
    if (force) {
        material->color = endColor;
        onCompleted();
        return;
    }
    // The fade starts from the colour the material has at this moment, not from a stored one.
    CustomAnimator::Play(
        *this, TransitionMaterialColor(material, duration, material->color, endColor, curve, std::move(onCompleted)));
}
