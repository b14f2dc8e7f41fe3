#pragma once
#include <optional>
#include <vector>

#include "world/production/processing_station.h"

class ResourceSpawner;

/// One line of a converter's table.
class ResourceConversion {
public:
    static void Describe(engine::Type<ResourceConversion>& type);

    const engine::Asset<ResourceData>& From() const { return from; }
    const engine::Asset<ResourceData>& To() const { return to; }
    void Start() const { onStart.Raise(); }
    void End() const { onEnd.Raise(); }

private:
    engine::Asset<ResourceData> from;
    engine::Asset<ResourceData> to;
    engine::Event<> onStart;
    engine::Event<> onEnd;
};

/// Turns each item into one of another kind. Its spawner must deliver into the converter itself.
/// An item without a conversion just waits to be taken out again.
class ResourceConverter : public ProcessingStation {
public:
    static void Describe(engine::Type<ResourceConverter>& type);

    /// The first such line of the table, or null.
    const ResourceConversion* GetConversionFrom(ResourceType type) const;
    const ResourceConversion* GetConversionTo(ResourceType type) const;
    bool ContainsConversionToType(ResourceType type) const { return GetConversionTo(type) != nullptr; }

private:
    void OnCreate() override;
    engine::Routine Process(Item item) override;

    engine::Ref<ResourceSpawner> spawner;
    float convertTime = 1;  ///< Seconds of game time.
    /// Where the converter has these, they are raised in place of a conversion's own.
    std::optional<engine::Event<>> onStart;
    std::optional<engine::Event<>> onEnd;
    std::vector<ResourceConversion> conversions;
};

namespace World::Resources {

/// A converter whose parts may have to be painted before a car will take them.
class TuningTableConverter : public ResourceConverter {
public:
    static void Describe(engine::Type<TuningTableConverter>& type);

private:
    void OnTake(ResourcePickup& item) override;

    bool notReadyOnConvert = false;
};

}  // namespace World::Resources
