#pragma once
#include <vector>

#include "world/production/processing_station.h"

class Pitstop;

namespace World::Resources {

/// Paints a tuning part to match the car that needs it, which makes the part ready to fit. It sees only the bays of
/// `Zone1`, and only cars that are not pure black and need exactly one such part.
class PartsPainter : public ProcessingStation {
public:
    static void Describe(engine::Type<PartsPainter>& type);

    /// The paint of the bay's car if it needs this part, and else black.
    static engine::Color Color(const ResourcePickup& part, const Pitstop& pitstop);

private:
    void OnCreate() override;
    bool CustomCondition(const ResourcePickup& item) const override;
    engine::Routine Process(Item part) override;
    void Paint(ResourcePickup& part) const;

    float chargeTime = 0;  ///< Seconds of game time.
    engine::Event<> onStartPaint;
    engine::Event<> onFinishPaint;

    std::vector<engine::Ref<Pitstop>> pitStops;
};

}  // namespace World::Resources
