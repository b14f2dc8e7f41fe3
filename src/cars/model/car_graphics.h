#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine
struct ColorCollectionData;

/// Gives each new car a colour of its own.
class CarGraphics : public engine::Component {
public:
    static void Describe(engine::Type<CarGraphics>& type);

    /// A random one of its own colours, or else of the game's.
    void SetBodyColor();
    void SetBodyColor(engine::Color color);

private:
    void OnCreate() override { SetBodyColor(); }

    std::vector<engine::Ref<engine::MeshRenderer>> bodyMeshRenderers;
    engine::Asset<ColorCollectionData> overrideColors;  ///< Optional.
};

/// Gives a car a random livery.
class CarColorSet : public engine::Component {
public:
    static void Describe(engine::Type<CarColorSet>& type);

private:
    void OnStart() override;

    std::vector<engine::Asset<engine::Texture>> textures;
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
};

/// Rolls four wheels, each about its own z axis, by how far the car has moved.
class CarSpeed : public engine::Component {
public:
    static void Describe(engine::Type<CarSpeed>& type);

private:
    static constexpr std::size_t WheelCount = 4;

    void OnStart() override;
    void OnFrame() override;
    std::array<engine::Ref<engine::SceneObject>, WheelCount> Wheels() const;

    engine::Ref<engine::SceneObject> wheel1, wheel2, wheel3, wheel4;

    float speed = 0;
    engine::Vec3 lastPos;
    bool stopped = false;  ///< The wheels are straightened at the first halt only.
    std::array<engine::Quat, WheelCount> startRotations;
};
