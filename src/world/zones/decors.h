#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "state/level/zone_type.h"

/// The furniture that comes with a zone's designs. What each chosen level has brought stays.
class Decors : public engine::Component {
public:
    static void Describe(engine::Type<Decors>& type);

    /// Pops that variant in, beside what was chosen at the levels below.
    void AnimateSingleObject(int index, int variant);
    /// Pops it in alone.
    void AnimateStackedObjects(int index, int variant);

private:
    void OnStart() override;

    bool HasLevel(int level) const { return level >= 0 && level < std::ssize(upgrades); }
    /// A level for which nothing has been chosen shows `variant`.
    void ShowUpTo(int highestLevel, int variant) const;
    void PopIn(int level) const;
    ZoneType Zone() const;

    /// By upgrade level, each with a child for each variant. The first is never shown.
    std::vector<engine::Ref<engine::SceneObject>> upgrades;
};
