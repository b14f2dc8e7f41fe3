#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class CarPitStop;
class CarSequenceInteractable;

/// A job on a client's car. A stage activates it, once; it then activates its parts, where pawns do the work.
class CarPitStopSequence : public engine::Component {
public:
    static void Describe(engine::Type<CarPitStopSequence>& type);

    engine::Ref<CarPitStop> GetCarPitStop() const { return carPitStop; }
    bool Active() const { return active; }
    bool Completed() const { return completed; }

    /// Where a player who stands at `from` should go next for this job: none when nothing on the car waits for them.
    virtual std::optional<engine::Vec3> NextPlace(engine::Vec3 /*from*/) const { return std::nullopt; }

    /// Makes it the car's current job.
    void Activate();
    /// Leaves the car without a current job. It does not end the stage.
    void Complete();

    /// Reports from its parts. They count only while it is active and not completed.
    void InteractableStart(CarSequenceInteractable& part);
    void InteractableComplete(CarSequenceInteractable& part);

    engine::Event<> onActivate;
    engine::Event<> onComplete;

protected:
    virtual void OnActivated() = 0;
    virtual void OnCompleted() {}
    virtual void OnInteractableStart(CarSequenceInteractable&) {}
    virtual void OnInteractableComplete(CarSequenceInteractable&) {}

    template <class Part>
    void ActivateAll(const std::vector<engine::Ref<Part>>& parts) {
        for (const engine::Ref<Part>& part : parts) part->Activate(*this);
    }
    /// Where a pawn stands to work on that part, if there is one.
    static std::optional<engine::Vec3> PlaceOf(const CarSequenceInteractable* part);
    template <class Part>
    static engine::Ref<Part> FirstIncomplete(const std::vector<engine::Ref<Part>>& parts) {
        const auto found = std::ranges::find_if(parts, [](const auto& part) { return !part->Completed(); });
        return found == parts.end() ? nullptr : *found;
    }

    engine::Ref<CarPitStop> carPitStop;
    bool active = false;

private:
    void CheckActivation(std::vector<std::string>& problems) const;

    bool completed = false;
};
