/*
 * Keeps an object's offset from its home apart from the home itself, so that layout can move the
 * home while a tween or a scroll view moves the object.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/data/type.h"

namespace engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor)
        .Field("size", &RectTransform::size)
        .Field("home", &RectTransform::home)
        .State("placedSize", &RectTransform::Size);
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - home;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({home + position, Object().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 newSizeDelta) {
    // The first call requests a layout even if it repeats the authored size, since `sizeDelta` was
    // empty.
    if (std::exchange(sizeDelta, newSizeDelta) != newSizeDelta) RequestLayout();
}

Vec2 RectTransform::SizeWithin(Vec2 room) const {
    // The authored size alone decides what stretches: -20 in a room of 100 gives 80.
    const Vec2 stretched{size.x <= 0 ? room.x : 0, size.y <= 0 ? room.y : 0};
    return glm::max(stretched + SizeDelta(), 0.f);
}

void RectTransform::MoveHome(Vec2 newHome) {
    const Handle parent = Object().Parent().GetHandle();
    // Whoever gave it a new parent has also said where it should be.
    const bool reparented = homeParent != Handle{} && homeParent != parent;
    // A home going from 10 to 30 takes an object from 15 to 35, so its offset stays 5.
    if (!reparented && newHome != home) Object().SetLocalPosition(Object().LocalPosition() + Vec3(newHome - home, 0));
    home = newHome;
    homeParent = parent;
}

}  // namespace engine
