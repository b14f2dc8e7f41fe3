/*
 * Describes a nav point's four private members to the engine by name; the class has a setter for
 * the zone alone.
 */
#include "pawns/navigation/nav_point.h"

#include "engine/data/type.h"

void NavMesh::NavPoint::Describe(engine::Type<NavPoint>& type) {
    type.Field("zone", &NavPoint::zone)
        .Field("pointType", &NavPoint::pointType)
        .Field("customPoint", &NavPoint::customPoint)
        .Field("lookAtPoint", &NavPoint::lookAtPoint);
}
