/*
 * Picks a car's looks once and rolls its wheels frame by frame. The three components work
 * independently: paint is set on creation, a livery at start, and wheel angles follow from the
 * distance moved. `CarSpeed` has to read the wheels' rotations at start, as its frame step puts
 * them back later.
 */
#include "cars/model/car_graphics.h"

#include "core/helpers/collection_ext.h"
#include "core/helpers/shader_hash.h"
#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "state/config/asset_manager.h"
#include "state/config/feature_data.h"

namespace {

constexpr float SpeedPerUnitMoved = 5;
constexpr float WheelDegreesPerSpeed = -5;

}  // namespace

void CarGraphics::Describe(engine::Type<CarGraphics>& type) {
    type.Field("bodyMeshRenderers", &CarGraphics::bodyMeshRenderers)
        .Field("overrideColors", &CarGraphics::overrideColors);
}

void CarGraphics::SetBodyColor() {
    const auto& colors = overrideColors ? overrideColors : Core::AssetManager::I()->Config().carColorCollection;
    // One draw serves the whole car, so all its body meshes match.
    SetBodyColor(colors->GetRandom());
}

void CarGraphics::SetBodyColor(engine::Color color) {
    for (const auto& mesh : bodyMeshRenderers) mesh->OwnMaterial()->SetColor(ShaderHash::PAINT_COLOR, color);
}

void CarColorSet::Describe(engine::Type<CarColorSet>& type) {
    type.Field("textures", &CarColorSet::textures).Field("meshes", &CarColorSet::meshes);
}

void CarColorSet::OnStart() {
    const auto livery = CollectionExt::GetRandomOrDefault(textures);
    for (const auto& mesh : meshes) mesh->OwnMaterial()->SetTexture(ShaderHash::MAIN_TEX, livery);
}

void CarSpeed::Describe(engine::Type<CarSpeed>& type) {
    type.Field("wheel_1", &CarSpeed::wheel1)
        .Field("wheel_2", &CarSpeed::wheel2)
        .Field("wheel_3", &CarSpeed::wheel3)
        .Field("wheel_4", &CarSpeed::wheel4)
        .State("speed", &CarSpeed::speed);
}

void CarSpeed::OnStart() {
    std::ranges::transform(Wheels(), startRotations.begin(), [](const auto& wheel) { return wheel->LocalRotation(); });
}

void CarSpeed::OnFrame() {
    const engine::Vec3 position = Object().Position();
    // The distance is per frame and not divided by time, so the roll depends on the path covered
    // and not on the frame rate. Moving 0.1 units gives a speed of 0.5 and turns the wheels by
    // -2.5 degrees, which makes -25 degrees per unit.
    speed = engine::Distance(std::exchange(lastPos, position), position) * SpeedPerUnitMoved;

    const auto wheels = Wheels();
    if (speed > 0) {
        for (const auto& wheel : wheels) wheel->Rotate({0, 0, speed * WheelDegreesPerSpeed});
    } else if (!std::exchange(stopped, true)) {
        for (std::size_t i = 0; i < WheelCount; ++i) wheels[i]->SetLocalRotation(startRotations[i]);
    }
}

// The order is fixed, so index i means the same wheel here and in `startRotations`.
std::array<engine::Ref<engine::SceneObject>, CarSpeed::WheelCount> CarSpeed::Wheels() const {
    return {wheel1, wheel2, wheel3, wheel4};
}
