#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

/// For fading many renderers at the price of one material copy for each material that they share.
namespace Drimsel::Experimental::RendererExt {

using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;
using InstanceMaterials = std::vector<std::shared_ptr<engine::Material>>;

struct MaterialGroup {
    engine::Asset<engine::Material> shared;
    Renderers renderers;
};

/// In the order met. Renderers without a shared material are left out.
std::vector<MaterialGroup> GetSharedMaterials(const Renderers& renderers);

/// Gives each group one copy of its material, and returns the copies.
InstanceMaterials ReplaceSharedMaterialsWithSharedInstanceMaterials(std::span<const MaterialGroup> groups);
InstanceMaterials ReplaceSharedMaterialsWithSharedInstanceMaterials(const engine::SceneObject& root,
                                                                    engine::Inactive inactive, bool debugInfo = false);
void RestoreSharedMaterials(std::span<const MaterialGroup> groups);

void EnableTransparencyOnInstanceMaterials(const InstanceMaterials& materials);
void SetVisibilityOnInstanceMaterials(const InstanceMaterials& materials, float value);

}  // namespace Drimsel::Experimental::RendererExt
