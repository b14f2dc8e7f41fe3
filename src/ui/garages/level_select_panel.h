#pragma once
#include "engine/scene/component.h"

namespace UI::SelectGarage {

/// The heads-up display's way to the other garages.
class GarageSelectButton : public engine::Component {
public:
    static void Describe(engine::Type<GarageSelectButton>& type);

    void ShowIcon(bool show) { moneyIcon->SetActive(show); }

private:
    engine::Ref<engine::SceneObject> moneyIcon;
};

}  // namespace UI::SelectGarage

/// The sheet that covers the heads-up display while the player looks over the garages.
class LevelSelectPanel : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectPanel>& type);

    /// Whether enough idle money waits to be worth a marker.
    static bool HasIdleMoney();

    void ToggleButton(bool toggle);
    void ToggleCompassButton(bool toggle) { compassButton->SetActive(toggle); }
    void Open();
    void Close();

private:
    engine::Ref<UI::SelectGarage::GarageSelectButton> garageSelectButton;
    engine::Ref<engine::SceneObject> compassButton;
};
