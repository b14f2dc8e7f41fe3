#pragma once
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Model;
struct DrawItem;

/// Shows a model. Nothing need be marked as static: the renderer notices what stands still.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);
    MeshRenderer();
    ~MeshRenderer() override;

    const Asset<Model>& GetModel() const { return model; }
    void SetModel(Asset<Model> newModel);

    /// As many as the model uses or the content lists, and at least one.
    int MaterialCount() const;
    /// What the slot is drawn with now.
    const Material& GetMaterial(int slot = 0) const;
    /// The slot's material, to change for this renderer alone: it is copied from the shared one at the first call.
    /// Safe to keep after the renderer is gone.
    const std::shared_ptr<Material>& OwnMaterial(int slot = 0);
    /// Empty when the slot has only the renderer's plain "color" and "paint".
    Asset<Material> SharedMaterial(int slot = 0) const;
    /// Drops the slot's own copy.
    void SetSharedMaterial(Asset<Material> material, int slot = 0);

    /// Shorthands for the own material of slot 0.
    Color GetColor() const { return GetMaterial().color; }
    void SetColor(Color value) { OwnMaterial()->color = value; }
    Color Paint() const { return GetMaterial().paint; }
    void SetPaint(Color value) { OwnMaterial()->paint = value; }

    void AddTo(DrawList& list) override;

private:
    void MakePlainMaterial();

    Asset<Model> model;
    std::vector<Asset<Material>> materials;
    Color color = White;  ///< Of the slots that have no material, like `paint`.
    Color paint = White;
    bool castShadows = true;

    Material plain;
    std::vector<std::shared_ptr<Material>> ownMaterials;
    std::vector<DrawItem> items;  ///< One for each mesh of the model.
};

}  // namespace engine
