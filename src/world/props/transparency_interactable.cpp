#include "world/props/transparency_interactable.h"

#include "engine/data/type.h"
#include "world/props/opacity.h"

void TransparencyInteractable::Describe(engine::Type<TransparencyInteractable>& type) {
    type.Field("opacity", &TransparencyInteractable::opacity)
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

void TransparencyInteractable::OnDisable() {
    // A request left behind would keep the body clear for good.
    if (std::exchange(seeThrough, false) && opacity) opacity->Release(*this, duration);
}

void TransparencyInteractable::SetSeeThrough(bool toggle) {
    seeThrough = toggle;
    if (toggle) {
        opacity->Request(*this, targetAlpha, duration);
    } else {
        opacity->Release(*this, duration);
    }
    for (const engine::Ref<engine::SceneObject>& object : disableOnInteract) object->SetActive(!toggle);
}
