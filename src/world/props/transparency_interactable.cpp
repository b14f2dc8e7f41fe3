#include "world/props/transparency_interactable.h"

#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"
#include "world/props/see_through.h"

void TransparencyInteractable::Describe(engine::Type<TransparencyInteractable>& type) {
    type.Field("meshes", &TransparencyInteractable::meshes)
        .Field("targetAlpha", &TransparencyInteractable::targetAlpha)
        .Field("duration", &TransparencyInteractable::duration)
        .Field("disableOnInteract", &TransparencyInteractable::disableOnInteract)
        .Action("Toggle", &TransparencyInteractable::Toggle);
    DescribeEvents(type);
}

void TransparencyInteractable::Toggle(bool on) {
    active = on;
    if (!on) SetSeeThrough(false);
}

void TransparencyInteractable::OnInteractionEnter(Pawn&) {
    if (!active) return;
    onInteractEnter.Raise();
    SetSeeThrough(true);
}

void TransparencyInteractable::OnInteractionStay(Pawn&) {
    if (!active) return;
    // Whoever stood here when it was switched on is behind the body as much as one who walks in afterwards.
    if (!seeThrough) SetSeeThrough(true);
    onInteractStay.Raise();
}

void TransparencyInteractable::OnInteractionExit(Pawn&) {
    if (!active) return;
    onInteractExit.Raise();
    SetSeeThrough(false);
}

void TransparencyInteractable::SetSeeThrough(bool toggle) {
    seeThrough = toggle;
    FadeMeshes(*this, meshes, toggle ? targetAlpha : 1, duration);
    for (const engine::Ref<engine::SceneObject>& object : disableOnInteract) object->SetActive(!toggle);
}
