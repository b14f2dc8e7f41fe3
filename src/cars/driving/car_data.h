#pragma once
#include "engine/scene/component.h"

struct CarEngineData {
    static void Describe(engine::Type<CarEngineData>& type);

    float topSpeed = 100;  ///< Where the power curve ends. Above 0.
    float torque = 100;
    float kinematicSpeed = 0;  ///< Fractions of a spline a second, however long that is.
    engine::Curve powerCurve;  ///< Push over the share of the top speed.
};

struct CarSuspensionData {
    static void Describe(engine::Type<CarSuspensionData>& type);

    float restDistance = 1;  ///< Of the spring, and the length of the wheel's ray.
    float strength = 10;
    float dampening = 1;
};

struct CarTireData {
    static void Describe(engine::Type<CarTireData>& type);

    float mass = 5;           ///< What the tyre stops from sliding in one physics step.
    engine::Curve gripCurve;  ///< Grip over how sideways the wheel moves: 0 is rolling, 1 sliding.
};
