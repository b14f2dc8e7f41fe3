#include "cars/jobs/job_pointer.h"

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"

void JobPointer::Describe(engine::Type<JobPointer>& type) {
    type.Field("pitstop", &JobPointer::pitstop).Field("arrow", &JobPointer::arrow);
}

void JobPointer::OnEnable() {
    // Hidden until a frame has found the place, or it would flash where it was left.
    arrow->SetActive(false);
}

void JobPointer::OnLateFrame() {
    std::optional<engine::Vec3> place;
    const engine::Ref<Player> player = PlayerManager::Current();
    const engine::Ref<CarPitStop> car = pitstop->PitStopCar();
    if (player && car) {
        if (const engine::Ref<CarPitStopSequence> job = car->CurrentCarSequence())
            place = job->NextPlace(player->Object().Position());
    }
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
