/*
 * Runs the showing and hiding of a world display by scaling its parts and switching its object on
 * and off. SetVisible leads to Show or Hide, which animate or go straight to the end state.
 * Whichever way the object is switched off, OnDisable settles the scales, so the next showing
 * starts from full size.
 */
#include "ui/displays/world_display.h"

#include "core/transitions/transform_transitions.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas.h"
#include "ui/camera/camera_manager.h"

void WorldDisplay::Describe(engine::Type<WorldDisplay>& type) {
    type.Field("canvas", &WorldDisplay::canvas)
        .Field("popCurve", &WorldDisplay::popCurve)
        .Field("showCurve", &WorldDisplay::showCurve)
        .Field("hideCurve", &WorldDisplay::hideCurve)
        .State("visible", &WorldDisplay::visible);
}

void WorldDisplay::BindCamera() {
    canvas->SetWorldCamera(CameraManager::I()->Camera());
}

void WorldDisplay::SetVisible(bool show, bool animate) {
    if (show) {
        Show(animate);
    } else {
        Hide(animate);
    }
    // Set last, because Show and Hide read the old value to tell a pop from a scale-in and to skip
    // hiding twice. During an animated hide it is already false while the body still shrinks.
    visible = show;
}

void WorldDisplay::Show(bool animate) {
    Object().SetActive(true);
    // The object can still be inactive after being switched on, when a parent is off; nothing
    // could animate then.
    if (!animate || !Object().IsActive()) {
        Settle();
    } else if (visible) {
        CustomAnimator::Play(*this, TransitionLocalScale(PoppingPart()->Object(), popCurve), popHandles);
    } else {
        CustomAnimator::Play(*this, TransitionLocalScale(Body()->Object(), showCurve), visibilityHandles);
    }
}

void WorldDisplay::Hide(bool animate) {
    const engine::Callback<> switchOff{this, [this] { Object().SetActive(false); }};
    if (!animate || !Object().IsActive() || !visible) return switchOff();
    CustomAnimator::Play(*this, TransitionLocalScale(Body()->Object(), hideCurve, switchOff), visibilityHandles);
}

void WorldDisplay::OnDisable() {
    Settle();
    // Switched off from above while scaling out, it would come back with its parent and stay.
    if (!visible && Object().IsActiveSelf()) Object().SetActive(false);
}

void WorldDisplay::Settle() {
    // Both animations stop before the scales are set, so neither can overwrite them afterwards.
    CustomAnimator::Stop(visibilityHandles);
    CustomAnimator::Stop(popHandles);
    for (const auto& part : {Body(), PoppingPart()}) {
        if (part) part->Object().SetLocalScale(engine::One);
    }
}
