/*
 * Switches between two objects by isBroke: tire is active while it is false, particle while it is
 * true. Both are set again every frame, so a call to SetBroke needs no update of its own.
 */
#include "core/props/sparks_script.h"

#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"

using SceneObjectExt::TrySetActive;

void SparksScript::Describe(engine::Type<SparksScript>& type) {
    type.Field("isBroke", &SparksScript::isBroke)
        .Field("tire", &SparksScript::tire)
        .Field("particle", &SparksScript::particle)
        .Action("SetBroke", &SparksScript::SetBroke);
}

void SparksScript::OnStart() {
    TrySetActive(tire, false);
    TrySetActive(particle, false);
}

void SparksScript::OnFrame() {
    TrySetActive(tire, !isBroke);
    TrySetActive(particle, isBroke);
}
