#pragma once
#include "core/transitions/custom_animator.h"
#include "world/resources/resource_type.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// Shows how much of one kind the wallet holds and, for a moment, by how much that has changed.
class CurrencyCounter : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyCounter>& type);

    void UpdateUI(bool showDifference);
    void UpdateUIDifference() { UpdateUI(true); }
    /// Shows the sum of the changes since the amount last settled.
    void DifferenceSequence();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    int Amount() const;
    engine::Routine ShowDifference();

    ResourceType resourceType = ResourceType::None;
    engine::Ref<engine::Text> currencyText;
    engine::Ref<engine::RectTransform> currencyRect;
    engine::Curve popCurve;
    engine::Ref<engine::Text> currencyDifferenceText;  ///< Optional.
    float currencyDifferenceDuration = 1;              ///< Seconds after the last change.
    engine::Color positiveTextColor{0, 1, 0, 1};
    engine::Color negativeTextColor{1, 0, 0, 1};

    int lastUpdateAmount = 0;      ///< The settled amount; 0 also means that there is none yet.
    float differenceDuration = 0;  ///< The share of the difference's time that has passed.
    bool hasStarted = false;
    CustomAnimator::Handles popHandles;
    engine::RoutineHandle difference;
};
