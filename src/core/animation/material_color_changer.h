#pragma once
#include "core/helpers/curves.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

/// Fades one mesh, and no other that shares its material, to another colour.
class MaterialColorChanger : public engine::Component {
public:
    static void Describe(engine::Type<MaterialColorChanger>& type);

    /// With `force` it is done inside the call. A fade needs an active object, or it never completes.
    void Change(bool force, engine::Callback<> onCompleted = {});

private:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Color endColor;
    float duration = 0;
    engine::Curve curve = Curves::Linear();
};
