#pragma once
#include "pawns/bots/bot.h"
#include "state/level/zone_type.h"

class CookPreparedResourceProgress;
class CookStation;
class CookUI;
namespace NavMesh {
class NavPoint;
}

/// Works one shift at a kiosk of its zone. Its shift starts with its first frame, and its station removes it after.
class Cook : public Bot {
public:
    static void Describe(engine::Type<Cook>& type);

    static engine::Event<ZoneType>& OnCookStartedWorkShift();
    static engine::Event<ZoneType>& OnCookEndedWorkShift();

    void SetZoneType(ZoneType zone) { zoneType = zone; }
    void SetCookStation(engine::Ref<CookStation> station) { cookStation = station; }
    engine::Ref<CookPreparedResourceProgress> PreparedResourceProgress() const { return cookPreparedResourceProgress; }

    void SwitchToWalkToNavPointBehaviour(engine::Ref<NavMesh::NavPoint> navPoint);
    void EndWorkShift();

private:
    void OnStart() override;

    engine::Ref<CookPreparedResourceProgress> cookPreparedResourceProgress;
    engine::Ref<CookUI> cookUI;

    ZoneType zoneType = ZoneType::None;
    engine::Ref<CookStation> cookStation;
};
