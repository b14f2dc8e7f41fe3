#pragma once
#include "core/values/optional.h"
#include "engine/widgets/sprite.h"
#include "ui/displays/world_fill_display.h"

/// The progress ring above a station, a car or the player while a timed action runs.
class GenericLoadingUI : public WorldFillDisplay {
public:
    static void Describe(engine::Type<GenericLoadingUI>& type);

    /// Its owner calls this once. It starts hidden.
    void Initialize();
    /// Ignored before `Initialize`.
    void UpdateVisibility(bool show, bool animate);
    /// From 0 to 1. Ignored while it is hidden.
    void UpdateTimeFill(float amount);

private:
    Optional<engine::Ref<engine::Image>> iconImage;
    Optional<engine::Ref<engine::Image>> backgroundImage;  ///< Shows the part that is not filled yet.
    Optional<engine::Color> completedColor{{0, 1, 0, 1}, false};
    Optional<engine::Sprite> completedIcon;

    bool initialized = false;
    engine::Sprite initialIconSprite;
    engine::Color initialFillColor;
};
