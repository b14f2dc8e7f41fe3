#pragma once
#include "engine/scene/component.h"

namespace engine {
class Animator;
}
class ResourceData;

namespace UI::SelectGarage {

/// Where the `index`th of a heap lies when there are `columns` to a row.
struct GridPlace {
    GridPlace(int index, int columns);

    float row;
    float column;
};

/// A heap of items on a miniature.
class ResourcePile : public engine::Component {
public:
    static void Describe(engine::Type<ResourcePile>& type);

    /// One item for each `countPerPack` of the amount, or part of that.
    void Spawn(int amount);
    /// The items shrink away.
    void Vanish();
    void Empty();

private:
    engine::Asset<ResourceData> resourceData;
    int colCount = 1;
    int countPerPack = 1;
    engine::Vec3 localItemRotation;
    engine::Vec3 rowOffset{0, 1, 0};
    engine::Vec3 colOffset{1, 0, 0};
};

/// The root of a garage's miniature.
class TinyLevel : public engine::Component {
public:
    static void Describe(engine::Type<TinyLevel>& type);

    void SpawnIdleMoney(int count);
    void RemoveIdleMoney();

private:
    engine::Ref<ResourcePile> resourcePile;  ///< Optional.
};

/// Keeps the radio of the first miniature playing.
class Level1AnimController : public engine::Component {
public:
    static void Describe(engine::Type<Level1AnimController>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::Animator> radioAnimationController;
};

/// Keeps the painter of the second miniature spraying.
class Level2AnimController : public engine::Component {
public:
    static void Describe(engine::Type<Level2AnimController>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::Animator> workerAnimationController;
};

}  // namespace UI::SelectGarage
