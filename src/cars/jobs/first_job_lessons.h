#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class CarPitStop;
class JobPointer;
class Pitstop;
class ResourceHolder;

/// Leads the first car of each kind of job that a garage has, from the moment it is sent in to the moment its pay is
/// taken, with one arrow: where the car's job wants the player, and then over the bay's money. The garage's own first
/// lesson goes first; while one of its steps shows, this waits. A kind is what a car asks for (old tyres, oil, an
/// engine), and is led once for good: the level file keeps it as a milestone, set as soon as any car that asks for it
/// is served. A VIP has a marker of its own, and a car whose jobs need nobody, such as a wash, is left out.
class FirstJobLessons : public engine::Component {
public:
    static void Describe(engine::Type<FirstJobLessons>& type);

    /// What a car's jobs are, as this keeps them.
    static std::set<std::string> KindsOf(const CarPitStop& car);

private:
    void OnLateFrame() override;

    /// Marks the kinds of every car whose order is done, whoever served it.
    void NoteServedCars();
    /// The first car in a bay that brings a kind not yet led, unless the garage's own lesson shows.
    engine::Ref<CarPitStop> NextCar() const;
    void Lead(engine::Ref<CarPitStop> newCar);
    void PointAtPay();
    /// Until the player takes from the stack.
    void FollowPay();
    void Stop();
    /// By the name of its milestone.
    static bool IsLed(const std::string& lesson);

    engine::Ref<JobPointer> pointer;  ///< Its arrow is this lesson's.
    engine::Ref<engine::SceneObject> arrow;

    engine::Ref<Pitstop> bay;
    engine::Ref<CarPitStop> car;
    engine::Ref<ResourceHolder> pay;  ///< While the pay waits to be taken.
    int payMost = 0;                  ///< The most that the stack has held since the car was served.
    /// A car in a bay, with the milestones of its kinds, which its template fixes: named once, as they are asked
    /// after every frame.
    struct Seen {
        engine::Ref<CarPitStop> car;
        std::vector<std::string> lessons;
    };
    /// In the order in which they came into their bays.
    std::vector<Seen> seen;
};
