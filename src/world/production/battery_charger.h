#pragma once
#include "world/production/processing_station.h"

/// Whatever is put in comes out as the same object, of the charged kind.
class BatteryCharger : public ProcessingStation {
public:
    static void Describe(engine::Type<BatteryCharger>& type);

    const engine::Asset<ResourceData>& ChargedBatteryData() const { return chargedBatteryData; }

private:
    void OnTake(ResourcePickup& item) override;
    engine::Routine Process(Item battery) override;

    engine::Asset<ResourceData> chargedBatteryData;
    engine::Ref<engine::SceneObject> chargingWires;  ///< Shown from the start of the charge until the battery is taken.
    float chargeTime = 0;                            ///< Seconds of game time.
};
