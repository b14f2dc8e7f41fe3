#pragma once
#include "engine/widgets/scroll_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace UI::SelectGarage {

/// The parts of one garage's panel in the carousel.
class TinyLevelMenuItem : public engine::Component {
public:
    static void Describe(engine::Type<TinyLevelMenuItem>& type);

    /// Money icons to a row.
    int Cols() const { return cols; }
    /// Covers the garage while it is locked.
    engine::Ref<engine::Image> Roof() const { return roof; }
    engine::Ref<engine::SceneObject> MoneyContainer() const { return moneyContainer; }
    engine::Ref<engine::Text> IdleMoneyAmount() const { return idleMoneyAmount; }

    /// Takes away the icons and the amount.
    void ClearMoney() const;

private:
    int cols = 1;
    engine::Ref<engine::Image> roof;
    engine::Ref<engine::SceneObject> moneyContainer;
    engine::Ref<engine::Text> idleMoneyAmount;
};

/// Fades a panel of a snapping list, through the `CanvasGroup` beside it, as it leaves the middle.
class ChildFade final : public engine::SnapEffect {
public:
    static void Describe(engine::Type<ChildFade>& type);

private:
    void Apply(float value) override;
};

}  // namespace UI::SelectGarage
