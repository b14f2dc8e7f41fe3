#include "cars/jobs/job_pointer.h"

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/jobs/timed_hold.h"
#include "cars/jobs/tire_change.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pit_stop_order.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "world/holders/resource_storage.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/items/resource_pickup.h"

void JobPointer::Describe(engine::Type<JobPointer>& type) {
    type.Field("pitstop", &JobPointer::pitstop).Field("arrow", &JobPointer::arrow);
}

void JobPointer::OnEnable() {
    // Placed at once, for a lesson that switches it on as a car comes in may do so after this frame's late pass has
    // passed it by; and it must not flash where it was left.
    Show();
}

void JobPointer::OnLateFrame() {
    Show();
}

void JobPointer::Show() {
    const std::optional<engine::Vec3> place = Place();
    if (place) Object().SetPosition(*place + SightOffset());
    if (arrow->IsActiveSelf() != place.has_value()) arrow->SetActive(place.has_value());
}

engine::Vec3 JobPointer::SightOffset() const {
    // The arrow hovers over the place, and a player goes to the floor just under its tip as drawn. That is where the
    // line of sight through the tip meets the floor, so the arrow hangs back along that line by as much as it is
    // raised.
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    const engine::Vec3 towardCamera = -camera->Object().Forward();
    if (towardCamera.y <= 0) return {};
    return engine::Flat(towardCamera) * (arrow->LocalPosition().y / towardCamera.y);
}

std::optional<engine::Vec3> JobPointer::Place() const {
    if (!pitstop || !pitstop->Object().IsActive()) return std::nullopt;
    const engine::Ref<Player> player = PlayerManager::Current();
    const engine::Ref<CarPitStop> car = pitstop->PitStopCar();
    if (!car) return pitstop->Object().Position();
    // Served, and on its way out.
    if (car->Completed()) return std::nullopt;
    if (player) {
        if (const auto fetch = FetchPlace(*car, *player)) return fetch;
        if (const engine::Ref<CarPitStopSequence> job = car->CurrentCarSequence()) {
            if (const auto place = job->NextPlace(player->Object().Position())) return place;
        }
    }
    return car->Object().Position();
}

std::optional<engine::Vec3> JobPointer::FetchPlace(const CarPitStop& car, const Player& player) const {
    const engine::Ref<CarPitStopSequence> job = car.CurrentCarSequence();
    const engine::Ref<PitStopOrder> order = car.Order();
    if (!job || !order || !order->HasCurrentStage()) return std::nullopt;
    // Those stages hand the player the car's old part, so what they count comes from the car and from no shelf.
    if (job.As<CarTimeSequence>()) return std::nullopt;
    if (const auto tyres = job.As<CarTireChangeSequence>(); tyres && tyres->GetTireWithOldPickup()) return std::nullopt;

    const PawnStackInventory& stack = *player.Inventory();
    const engine::Vec3 from = player.Object().Position();
    std::optional<engine::Vec3> nearest;
    for (const RequiredResource& wanted : order->CurrentStageOrder()) {
        if (wanted.CurrentAmount() >= wanted.TotalAmount() || stack.ContainsItemType(wanted.Type())) continue;
        const auto place = NearestShelfOf(wanted.Type(), from);
        if (place && (!nearest || engine::Distance(*place, from) < engine::Distance(*nearest, from))) nearest = place;
    }
    return nearest;
}

std::optional<engine::Vec3> JobPointer::NearestShelfOf(ResourceType type, engine::Vec3 from) {
    const ResourceStorage* nearest = nullptr;
    engine::Vec3 nearestPlace;
    float nearestDistance = 0;
    for (const ResourceStorage& storage : engine::InWorld<ResourceStorage>()) {
        const auto item = storage.GetLastItem();
        const auto counter = storage.WithdrawInteractable();
        if (!item || item->Type() != type || !counter || !counter->Object().IsActive()) continue;
        const engine::Vec3 place = counter->Object().Position();
        const float distance = engine::Distance(place, from);
        // Of two as near, the one that comes first in the garage, whichever entered the world first.
        if (nearest &&
            (distance > nearestDistance || (distance == nearestDistance && !engine::FoundBefore(storage, *nearest))))
            continue;
        nearest = &storage;
        nearestPlace = place;
        nearestDistance = distance;
    }
    return nearest ? std::optional(nearestPlace) : std::nullopt;
}
