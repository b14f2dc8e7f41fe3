/*
 * Keeps a wallet figure in step with resource events and shows a passing note of the change beside
 * it. While enabled it listens for refreshes of its resource type, and each one goes through
 * UpdateUI, which rewrites the amount, plays the pop and hands over to DifferenceSequence. That
 * starts a ShowDifference routine or rewinds the clock of the one already running. The routine
 * compares the wallet with lastUpdateAmount until its time is up, then makes the current amount
 * the new baseline.
 */
#include "ui/displays/currency_counter.h"

#include <cmath>

#include "core/helpers/math_ext.h"
#include "core/helpers/routine_ext.h"
#include "core/transitions/transform_transitions.h"
#include "engine/data/type.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "state/events.h"
#include "state/save/game_data_manager.h"

void CurrencyCounter::Describe(engine::Type<CurrencyCounter>& type) {
    type.Field("resourceType", &CurrencyCounter::resourceType)
        .Field("currencyText", &CurrencyCounter::currencyText)
        .Field("currencyRect", &CurrencyCounter::currencyRect)
        .Field("popCurve", &CurrencyCounter::popCurve)
        .Field("currencyDifferenceText", &CurrencyCounter::currencyDifferenceText)
        .Field("currencyDifferenceDuration", &CurrencyCounter::currencyDifferenceDuration)
        .Field("positiveTextColor", &CurrencyCounter::positiveTextColor)
        .Field("negativeTextColor", &CurrencyCounter::negativeTextColor);
}

void CurrencyCounter::OnEnable() {
    Events::Game().OnRefreshResources[resourceType].Add(this, &CurrencyCounter::UpdateUIDifference);
    RoutineExt::Stop(difference);
    if (currencyDifferenceText) currencyDifferenceText->SetText("");
    // The first time, drawing is left to OnStart. Later enablings take a new baseline here, so a
    // change made meanwhile is not announced.
    if (!hasStarted) return;
    // It has heard nothing while it was off.
    lastUpdateAmount = Amount();
    UpdateUI(false);
}

void CurrencyCounter::OnStart() {
    hasStarted = true;
    UpdateUI(false);
}

void CurrencyCounter::OnDisable() {
    Events::Game().OnRefreshResources[resourceType].Remove(this);
}

int CurrencyCounter::Amount() const {
    return GameDataManager::I()->Profile().GetResourceSaveByType(resourceType).amount;
}

void CurrencyCounter::UpdateUI(bool showDifference) {
    const int amount = Amount();
    // With no baseline yet, the first reading becomes it, so a loaded balance does not show up as
    // a gain.
    if (lastUpdateAmount == 0) lastUpdateAmount = amount;
    currencyText->SetText(MathExt::FormatNumber(amount, RoundingType::Up));
    CustomAnimator::Play(*this, TransitionLocalScale(currencyRect->Object(), popCurve), popHandles);
    if (showDifference && currencyDifferenceText) DifferenceSequence();
}

void CurrencyCounter::DifferenceSequence() {
    // Rewinding comes before the check so that a running routine is prolonged, not doubled. From a
    // baseline of 100, a rise to 150 shows +50, and a drop to 130 within the time turns that into
    // +30.
    differenceDuration = 0;
    if (!difference && Amount() != lastUpdateAmount) difference = Start(ShowDifference());
}

engine::Routine CurrencyCounter::ShowDifference() {
    while (differenceDuration < 1) {
        // Subtracting as double keeps two far-apart int amounts from overflowing.
        const double change = double(Amount()) - lastUpdateAmount;
        currencyDifferenceText->SetColor(change < 0 ? negativeTextColor : positiveTextColor);
        currencyDifferenceText->SetText((change < 0 ? "-" : "+") +
                                        MathExt::FormatNumber(std::abs(change), RoundingType::Up));
        differenceDuration += engine::Time::Delta() / currencyDifferenceDuration;
        co_await engine::NextFrame{};
    }
    currencyDifferenceText->SetText("");
    lastUpdateAmount = Amount();
}
