/*
 * Replaces an item with a new one of another kind. The item's type picks a line from the
 * conversion list, the base class's steps run the wait, and then the input is destroyed and the
 * spawner puts out the result. An item that no line accepts as input is offered back unchanged.
 */
#include "world/production/resource_converter.h"

#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "world/items/resource_pickup.h"
#include "world/spawning/resource_spawner.h"

void ResourceConversion::Describe(engine::Type<ResourceConversion>& type) {
    type.Field("from", &ResourceConversion::from)
        .Field("to", &ResourceConversion::to)
        .Field("onStart", &ResourceConversion::onStart)
        .Field("onEnd", &ResourceConversion::onEnd);
}

void ResourceConverter::Describe(engine::Type<ResourceConverter>& type) {
    type.Base<ProcessingStation>()
        .Field("spawner", &ResourceConverter::spawner)
        .Field("convertTime", &ResourceConverter::convertTime)
        .Field("onStart", &ResourceConverter::onStart)
        .Field("onEnd", &ResourceConverter::onEnd)
        .Field("conversions", &ResourceConverter::conversions);
}

// If two lines start from the same type, the first one wins. The pointer leads into the list
// itself, so the list must not change while a conversion that uses it is running.
const ResourceConversion* ResourceConverter::GetConversionFrom(ResourceType type) const {
    const auto line = std::ranges::find(conversions, type, [](const auto& each) { return each.From()->Type(); });
    return line == conversions.end() ? nullptr : &*line;
}

const ResourceConversion* ResourceConverter::GetConversionTo(ResourceType type) const {
    const auto line = std::ranges::find(conversions, type, [](const auto& each) { return each.To()->Type(); });
    return line == conversions.end() ? nullptr : &*line;
}

void ResourceConverter::OnCreate() {
    ProcessingStation::OnCreate();
    for (const ResourceConversion& conversion : conversions) {
        // The test keeps a type from being listed twice, when content already allows it or two
        // lines share it.
        if (!ResourceTypeSupported(conversion.From()->Type())) allowedResources.push_back(conversion.From());
    }
}

engine::Routine ResourceConverter::Process(Item item) {
    const ResourceConversion* conversion = GetConversionFrom(item->Type());
    // Such an item skips the lock, the ring and the sounds.
    if (!conversion) {
        OpenDeposit(false);
        OpenWithdraw(true);
        co_return;
    }

    co_await Receive(item);
    SoundSystem::Instance()->ConverterStart(Object().Position());
    co_await engine::Seconds(SettleTime);
    // An event set for the whole station takes the place of the line's own, so only one of them is
    // raised. The end works the same way.
    onStart ? onStart->Raise() : conversion->Start();
    co_await FillRing(convertTime);
    co_await engine::Seconds(SettleTime);

    // The storage must forget the item before its object is destroyed. This bypasses OnTake, so
    // the deposit zone stays closed.
    std::erase(storedItems, item);
    engine::Destroy(item->Object());
    spawner->SetResourceData(conversion->To());
    // The kind must be set first, as one spawner serves all the lines. With lines from A to B and
    // from B to C, the B made here goes on to become C before the withdraw zone opens.
    spawner->TrySpawn(1, true);
    onEnd ? onEnd->Raise() : conversion->End();
    SoundSystem::Instance()->ConverterEnd(Object().Position());
    // In a chain the result is already being converted again, and must stay where it is.
    if (!GetConversionFrom(conversion->To()->Type())) OpenWithdraw(true);
}

namespace World::Resources {

void TuningTableConverter::Describe(engine::Type<TuningTableConverter>& type) {
    type.Base<ResourceConverter>().Field("notReadyOnConvert", &TuningTableConverter::notReadyOnConvert);
}

// The ready mark is cleared when the item is taken, not when it is converted, so it also goes from
// an item that was handed back unchanged.
void TuningTableConverter::OnTake(ResourcePickup& item) {
    ResourceConverter::OnTake(item);
    if (notReadyOnConvert) item.SetReady(false);
}

}  // namespace World::Resources
