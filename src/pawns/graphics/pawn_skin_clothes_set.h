#pragma once
#include <vector>

#include "engine/scene/component.h"

/// Dresses a skin at random: one top, one pair of trousers and, half the time, a cap. No list may be empty.
class PawnSkinClothesSet : public engine::Component {
public:
    static void Describe(engine::Type<PawnSkinClothesSet>& type);

    void GenerateRandomClothes();
    void ToggleCap(bool toggle);

private:
    void OnCreate() override { GenerateRandomClothes(); }

    std::vector<engine::Ref<engine::SceneObject>> caps;
    std::vector<engine::Ref<engine::SceneObject>> upper;
    std::vector<engine::Ref<engine::SceneObject>> pants;

    engine::Ref<engine::SceneObject> currentCap;
};
