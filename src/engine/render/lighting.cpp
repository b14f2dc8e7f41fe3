/*
 * Keeps the active `Lighting` components in a list, newest last, and works out the light that
 * falls on a face.
 */
#include "engine/render/lighting.h"

#include "engine/data/type.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Lighting>>> lightings;

}  // namespace

void Light::Describe(Type<Light>& type) {
    type.Field("sunAngles", &Light::sunAngles)
        .Field("sun", &Light::sun)
        .Field("sky", &Light::sky)
        .Field("ground", &Light::ground);
}

Vec3 Light::On(Vec3 normal) const {
    if (normal == Zero) return One;
    // A normal's y of -1 gives all `ground`, 0 an even mix and 1 all `sky`; the sun adds nothing
    // to faces turned from it.
    const Color sum = Lerp(ground, sky, normal.y / 2 + 0.5f) + sun * std::max(0.f, Dot(normal, ToSun()));
    return {sum.r, sum.g, sum.b};
}

void Lighting::Describe(Type<Lighting>& type) {
    type.Field("light", &Lighting::light);
}

Light Lighting::Current() {
    return lightings->empty() ? Light{} : lightings->back()->light;
}

void Lighting::OnEnterWorld() {
    lightings->emplace_back(this);
}

void Lighting::OnLeaveWorld() {
    // Erased by value, not popped, since components may leave in any order.
    std::erase(*lightings, Ref<Lighting>(this));
}

}  // namespace engine
