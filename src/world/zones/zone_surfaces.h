#pragma once
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}
struct LevelEnvironmentUpgradeData;

/// One look of a zone. Applying an empty one changes nothing.
using ZoneDesign = engine::Asset<LevelEnvironmentUpgradeData>;

/// A standing part of a zone that takes its colours from the zone's design.
class ColorUpgradable : public engine::Component {
public:
    virtual void Upgrade(const ZoneDesign& design) = 0;
};

/// Its renderers have the main band in slot 0, the top in 1 and the bottom in 2. Each field is optional.
/// It squashes when it changes, so its object has a scale of 1 and no collider.
class Wall final : public ColorUpgradable {
public:
    static void Describe(engine::Type<Wall>& type);

    void Upgrade(const ZoneDesign& design) override;

private:
    engine::Ref<engine::MeshRenderer> leftMeshRenderer, rightMeshRenderer;  ///< These are recoloured,
    engine::Ref<engine::MeshRenderer> leftMeshFilter, rightMeshFilter;      ///< and these take the design's models.
};

/// Door leaves, and door ways with the bands of a wall. Each field is optional.
class Door final : public ColorUpgradable {
public:
    static void Describe(engine::Type<Door>& type);

    void Upgrade(const ZoneDesign& design) override;

private:
    engine::Ref<engine::MeshRenderer> leftDoor, leftDoorWay, rightDoor, rightDoorWay;
};

class Floor final : public engine::Component {
public:
    static void Describe(engine::Type<Floor>& type);

    void Upgrade(const ZoneDesign& design);

private:
    engine::Ref<engine::MeshRenderer> meshRenderer;
};
