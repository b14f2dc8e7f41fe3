/*
 * Turns the object's offset from `target` and its own rotation by the same angle each frame, so
 * the same side keeps facing the pivot.
 */
#include "core/animation/tutorial_rotate.h"

#include "engine/data/type.h"

void TutorialRotate::Describe(engine::Type<TutorialRotate>& type) {
    type.Field("target", &TutorialRotate::target).Field("speed", &TutorialRotate::speed);
}

void TutorialRotate::OnFrame() {
    if (!target) return;
    const engine::Vec3 pivot = target->Position();
    // At a speed of 90, a frame of 0.02 seconds turns it by 1.8 degrees.
    const engine::Quat turn = engine::AngleAxis(speed * engine::Time::Delta(), engine::Up);
    Object().SetPose(pivot + turn * (Object().Position() - pivot), turn * Object().Rotation());
}
