#pragma once
#include "engine/scene/component.h"

/// Counts down to the next free daily offer: from the wall clock when a level starts, and then in game time.
/// Its object must stay active.
class DailyOfferTimer : public engine::Component {
public:
    /// Seconds. 0 means that the offer is available.
    static double TimeLeftTillOfferAvailable() { return instance->timeLeft; }
    static void OnCurrentOfferClaimed() { instance->SetNewTimeLeftTillOfferAvailable(); }

    void InitTimeLeftTillOfferAvailable();
    /// Starts a whole new wait, and saves the profile.
    void SetNewTimeLeftTillOfferAvailable();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline engine::Ref<DailyOfferTimer> instance;

    double timeLeft = 0;  ///< A float is too coarse to take single frames off half a day.
};
