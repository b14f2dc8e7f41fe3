/*
 * Places a label at its home plus an offset, takes the offset back when the label is disabled, and
 * moves a shared counter on at each of the four lifecycle calls.
 */
#include "ui/labels/world_label.h"

#include "engine/data/type.h"

void WorldLabel::Describe(engine::Type<WorldLabel>& type) {
    type.Field("kind", &WorldLabel::kind);
}

void WorldLabel::OnCreate() {
    home = Object().LocalPosition();
    ++*changes;
}

void WorldLabel::OnEnable() {
    ++*changes;
}

void WorldLabel::OnDisable() {
    Shift({});
    way = {};
    ++*changes;
}

void WorldLabel::OnDestroy() {
    ++*changes;
}

void WorldLabel::Shift(engine::Vec3 worldOffset) {
    const engine::Ref<engine::SceneObject> parent = Object().Parent();
    // The fourth component is 0, so the parent's rotation and scale are undone but its position
    // plays no part.
    const engine::Vec3 local =
        parent ? engine::Vec3(glm::inverse(parent->WorldMatrix()) * engine::Vec4(worldOffset, 0)) : worldOffset;
    // Placed anew since, as a pop-up taken from the pool is: that is home now.
    if (Object().LocalPosition() != home + shifted) home = Object().LocalPosition();
    shifted = local;
    Object().SetLocalPosition(home + local);
}
