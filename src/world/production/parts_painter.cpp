#include "world/production/parts_painter.h"

#include "cars/model/car.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pit_stop_order.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "world/items/resource_pickup.h"

namespace World::Resources {

void PartsPainter::Describe(engine::Type<PartsPainter>& type) {
    type.Base<ProcessingStation>()
        .Field("chargeTime", &PartsPainter::chargeTime)
        .Field("onStartPaint", &PartsPainter::onStartPaint)
        .Field("onFinishPaint", &PartsPainter::onFinishPaint);
}

engine::Color PartsPainter::Color(const ResourcePickup& part, const Pitstop& pitstop) {
    // An order outlives its car by a moment.
    const auto car = pitstop.Order()->GetCarPitStop();
    const auto needsOne = [wanted = ResourceRequirement{part.Data(), 1}](const CarPitStopStage& stage) {
        return std::ranges::count(stage.requirements.resources, wanted) != 0;
    };
    return car && std::ranges::any_of(car->PitStopStages(), needsOne) ? car->GetCar()->BodyMeshRenderer()->Paint()
                                                                      : engine::Black;
}

void PartsPainter::OnCreate() {
    ProcessingStation::OnCreate();
    pitStops = engine::FindAll<Pitstop>(engine::Inactive::Include);
    std::erase_if(pitStops, [](const auto& pitstop) { return pitstop->Zone() != ZoneType::Zone1; });
}

bool PartsPainter::CustomCondition(const ResourcePickup& item) const {
    // Only one still to be painted: one painted while no car needed it stays so and may come back, and one painted for
    // a car is done. Taking a painted one from the top of a tuner's hands, it would hand it back painted over and
    // over, while the part that needs it lies further down.
    return !item.Ready();
}

engine::Routine PartsPainter::Process(Item part) {
    onStartPaint.Raise();
    co_await Receive(part);
    co_await engine::Seconds(SettleTime);
    co_await FillRing(chargeTime);
    co_await engine::Seconds(SettleTime);

    part->SetLocked(false);
    Paint(*part);
    OpenWithdraw(true);
    onFinishPaint.Raise();
}

void PartsPainter::Paint(ResourcePickup& part) const {
    engine::Color color = engine::Black;
    for (const auto& pitstop : pitStops) {
        if (color == engine::Black && pitstop && pitstop->Order()) color = Color(part, *pitstop);
    }
    if (color != engine::Black) part.SetReady(true);
    part.Object().GetComponentInChildren<engine::MeshRenderer>()->SetPaint(color);
}

}  // namespace World::Resources
