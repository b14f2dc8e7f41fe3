/*
 * Runs the lesson as a small state machine in the late pass of each frame. Holding neither a car
 * nor pay, it looks for a car that brings an unled kind; with a car, it waits for completion while
 * the pointer follows the bay; with pay, it watches the money stack. Cars in the bays are noted
 * first, whatever the state, so a kind can be marked by a car that never had the arrow.
 */
#include "cars/jobs/first_job_lessons.h"

#include "cars/jobs/automatic.h"
#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/jobs/job_pointer.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/enum_names.h"
#include "engine/data/type.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "state/milestones/tutorial_step.h"
#include "state/save/game_data_manager.h"
#include "world/holders/resource_holder.h"
#include "world/resources/resource_data.h"
#include "world/spawning/resource_spawner.h"

namespace {

/// The level file's milestone for a kind.
std::string MilestoneOf(const std::string& kind) {
    // Milestones are looked up by this exact text, so another prefix would make kinds already led
    // in a saved level count as new.
    return "lesson " + kind;
}

}  // namespace

void FirstJobLessons::Describe(engine::Type<FirstJobLessons>& type) {
    type.Field("pointer", &FirstJobLessons::pointer)
        .Field("arrow", &FirstJobLessons::arrow)
        .State("bay", [](const FirstJobLessons& lessons) { return lessons.bay ? lessons.bay->Object().Path() : ""; })
        .State("pay", [](const FirstJobLessons& lessons) { return static_cast<bool>(lessons.pay); });
}

std::set<std::string> FirstJobLessons::KindsOf(const CarPitStop& car) {
    std::set<std::string> kinds;
    const auto jobs = car.Object().GetComponentsInChildren<CarPitStopSequence>(engine::Inactive::Include);
    // This holds for a car without any jobs too. Its empty set then satisfies the all_of in
    // NextCar, so such a car is not led.
    if (std::ranges::all_of(jobs, [](const auto& job) {
            return static_cast<bool>(job.template As<CarGenericAutomaticTimeSequence>());
        }))
        return kinds;
    for (const CarPitStopStage& stage : car.PitStopStages()) {
        for (const ResourceRequirement& wanted : stage.requirements.resources)
            kinds.emplace(engine::NameOf(wanted.resourceData->Type()));
    }
    return kinds;
}

void FirstJobLessons::OnLateFrame() {
    NoteServedCars();
    if (pay) {
        FollowPay();
    } else if (car && car->Completed()) {
        PointAtPay();
    } else if (!car) {
        if (const engine::Ref<CarPitStop> next = NextCar()) Lead(next);
    }
}

void FirstJobLessons::NoteServedCars() {
    // A car that is gone, or a completed ad car, is dropped with nothing marked.
    std::erase_if(seen, [](const Seen& one) {
        if (one.car && !one.car->Completed()) return false;
        if (one.car && !one.car->IsAdCar()) {
            for (const std::string& lesson : one.lessons) {
                if (!IsLed(lesson)) GameDataManager::I()->LevelSaveData().CompleteMilestone(lesson, true);
            }
        }
        return true;
    });
    std::vector<const Pitstop*> newlyFilled;
    for (const Pitstop& each : engine::InWorld<Pitstop>()) {
        const engine::Ref<CarPitStop> inBay = each.PitStopCar();
        // A completed car may still stand in its bay; without the test for it, the car would be
        // entered again right after being dropped above.
        if (inBay && !inBay->Completed() && std::ranges::find(seen, inBay, &Seen::car) == seen.end())
            newlyFilled.push_back(&each);
    }
    // Cars that come into their bays in the same frame are led in the order of the bays in the garage.
    std::ranges::sort(newlyFilled, [](const Pitstop* a, const Pitstop* b) { return engine::FoundBefore(*a, *b); });
    for (const Pitstop* each : newlyFilled) {
        std::vector<std::string> lessons;
        for (const std::string& kind : KindsOf(*each->PitStopCar())) lessons.push_back(MilestoneOf(kind));
        seen.push_back({each->PitStopCar(), std::move(lessons)});
    }
}

engine::Ref<CarPitStop> FirstJobLessons::NextCar() const {
    if (!engine::InWorld<TutorialStep>().empty()) return nullptr;
    for (const auto& [candidate, lessons] : seen) {
        if (!candidate || candidate->IsAdCar() || !candidate->TargetPitStop()) continue;
        // One unled kind is enough: a car that asks for two, one of them led, is still chosen. The
        // search runs in order of arrival, so the earliest such car wins.
        if (!std::ranges::all_of(lessons, IsLed)) return candidate;
    }
    return nullptr;
}

void FirstJobLessons::Lead(engine::Ref<CarPitStop> newCar) {
    car = newCar;
    bay = car->TargetPitStop();
    // The bay is set before the pointer is enabled, because the pointer places itself at that
    // moment and needs the bay to do so.
    pointer->Follow(bay);
    pointer->SetEnabled(true);
}

void FirstJobLessons::PointAtPay() {
    car = nullptr;
    const engine::Ref<ResourceSpawner> money = bay ? bay->MoneySpawner() : nullptr;
    pay = money ? money->Object().GetComponent<ResourceHolder>() : nullptr;
    if (!pay) return Stop();
    // Held still over the stack, with the arrow on.
    pointer->SetEnabled(false);
    pointer->Object().SetPosition(pay->Object().Position());
    // The pointer hides its arrow for a completed car and, once switched off, no longer updates
    // it, so the arrow is shown here directly.
    arrow->SetActive(true);
    payMost = pay->Count();
}

void FirstJobLessons::FollowPay() {
    // If the stack holds 2 at first and 5 once the pay lands, payMost rises to 5, and a later
    // count of 4 ends the lesson. A stack that stays empty keeps waiting, as 0 is not below 0.
    const int count = pay->Count();
    // The pay lands once the car has driven off, which may take a while; a take from the stack ends the lesson.
    if (count < payMost) return Stop();
    payMost = count;
}

void FirstJobLessons::Stop() {
    car = nullptr;
    bay = nullptr;
    pay = nullptr;
    pointer->Follow(nullptr);
    pointer->SetEnabled(false);
    arrow->SetActive(false);
}

bool FirstJobLessons::IsLed(const std::string& lesson) {
    const auto* record = GameDataManager::I()->LevelSaveData().milestones.Find(lesson);
    return record && record->completed;
}
