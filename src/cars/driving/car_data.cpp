/*
 * Ties the tuning values of engine, suspension and tyre to their field names in content. The wheel
 * forces are worked out from them, except for the kinematic speed, which CarPhysics reads for cars
 * that follow a spline point directly.
 */
#include "cars/driving/car_data.h"

#include "engine/data/type.h"

void CarEngineData::Describe(engine::Type<CarEngineData>& type) {
    type.Field("topSpeed", &CarEngineData::topSpeed)
        .Field("torque", &CarEngineData::torque)
        .Field("kinematicSpeed", &CarEngineData::kinematicSpeed)
        .Field("powerCurve", &CarEngineData::powerCurve);
}

void CarSuspensionData::Describe(engine::Type<CarSuspensionData>& type) {
    type.Field("restDistance", &CarSuspensionData::restDistance)
        .Field("strength", &CarSuspensionData::strength)
        .Field("dampening", &CarSuspensionData::dampening);
}

void CarTireData::Describe(engine::Type<CarTireData>& type) {
    type.Field("mass", &CarTireData::mass).Field("gripCurve", &CarTireData::gripCurve);
}
