/*
 * Swaps the materials that renderers share for copies, so that shader values can change without
 * touching the originals, and can put the originals back. Renderers are first grouped by material
 * and each group gets one copy, so those that shared a material still do. The groups hold what
 * restoring needs, while the returned instances are what the transparency and visibility setters
 * work on.
 */
#include "core/helpers/renderer_ext.h"

#include "core/helpers/shader_hash.h"
#include "engine/platform/log.h"

namespace Drimsel::Experimental::RendererExt {
namespace {

void Share(const engine::Asset<engine::Material>& material, const Renderers& renderers) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetSharedMaterial(material);
    }
}

}  // namespace

std::vector<MaterialGroup> GetSharedMaterials(const Renderers& renderers) {
    std::vector<MaterialGroup> groups;
    // Each entry must be set, as it is dereferenced without a test. A renderer with no shared
    // material joins no group, so the later steps leave it alone.
    for (const auto& renderer : renderers) {
        const auto shared = renderer->SharedMaterial();
        if (!shared) continue;
        // Groups keep the order in which their materials first appear: renderers using A, B, A
        // give two groups, the first with two renderers.
        const auto known = std::ranges::find(groups, shared, &MaterialGroup::shared);
        if (known == groups.end()) {
            groups.push_back({shared, {renderer}});
        } else {
            known->renderers.push_back(renderer);
        }
    }
    return groups;
}

InstanceMaterials ReplaceSharedMaterialsWithSharedInstanceMaterials(std::span<const MaterialGroup> groups) {
    InstanceMaterials instances;
    for (const MaterialGroup& group : groups) {
        instances.push_back(std::make_shared<engine::Material>(*group.shared));
        // The renderers get a handle made from the same pointer that is returned, and instance i
        // belongs to group i.
        Share(engine::Asset<engine::Material>(instances.back()), group.renderers);
    }
    return instances;
}

InstanceMaterials ReplaceSharedMaterialsWithSharedInstanceMaterials(const engine::SceneObject& root,
                                                                    engine::Inactive inactive, bool debugInfo) {
    const Renderers renderers = root.GetComponentsInChildren<engine::MeshRenderer>(inactive);
    // These groups last only for this call. A caller that wants to restore the originals has to
    // get the groups from `GetSharedMaterials` before the swap and pass them to the overload
    // above.
    const std::vector<MaterialGroup> groups = GetSharedMaterials(renderers);
    InstanceMaterials instances = ReplaceSharedMaterialsWithSharedInstanceMaterials(groups);
    if (debugInfo) {
        engine::Log::Info(
            "[ReplaceSharedMaterials] Renderers: {}. Shared materials: {}. Created material instances: {}",
            renderers.size(), groups.size(), instances.size());
    }
    return instances;
}

void RestoreSharedMaterials(std::span<const MaterialGroup> groups) {
    for (const MaterialGroup& group : groups) Share(group.shared, group.renderers);
}

void EnableTransparencyOnInstanceMaterials(const InstanceMaterials& materials) {
    for (const auto& material : materials) material->EnableKeyword(ShaderHash::TRANSPARENCY_KEYWORD);
}

void SetVisibilityOnInstanceMaterials(const InstanceMaterials& materials, float value) {
    for (const auto& material : materials) material->SetFloat(ShaderHash::VISIBILITY, value);
}

}  // namespace Drimsel::Experimental::RendererExt
