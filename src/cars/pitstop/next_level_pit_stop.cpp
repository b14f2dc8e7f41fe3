/*
 * Puts a car on the exit road: each call makes a new follow point from the template, assigns it on
 * the spline, and then enables the physics that `PitstopDriver` switches off for servicing.
 */
#include "cars/pitstop/next_level_pit_stop.h"

#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/driving/car_spline_follow_point.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"

void NextLevelPitStop::Describe(engine::Type<NextLevelPitStop>& type) {
    type.Field("splinePointTemplate", &NextLevelPitStop::splinePointTemplate)
        .Field("spline", &NextLevelPitStop::spline);
}

void NextLevelPitStop::Drive(Car& car) const {
    car.Input()->AssignSplineFollowPoint(*engine::Instantiate(*splinePointTemplate), *spline, 0);
    car.Physics()->SetEnabled(true);
}
