/*
 * Turns game-wide zone events into a single inside-or-outside flag, and uses it to decide whether
 * a sale credits the wallet or passes unpaid.
 */
#include "world/kiosk/currency_payer.h"

#include "engine/data/type.h"
#include "state/events.h"
#include "state/save/game_data_manager.h"
#include "world/resources/money_value.h"
#include "world/resources/resource_data.h"
#include "world/spawning/resource_spawner.h"

void CurrencyPayer::Describe(engine::Type<CurrencyPayer>& type) {
    type.Field("zoneType", &CurrencyPayer::zoneType)
        .Field("resourceSpawner", &CurrencyPayer::resourceSpawner)
        .Action("PayMoneyForPickedResource", &CurrencyPayer::PayMoneyForPickedResource);
}

void CurrencyPayer::OnCreate() {
    // Builds a handler that writes the given value only when the event's zone matches, so crossing
    // into or out of some other zone leaves the flag as it was.
    const auto note = [this](bool inside) {
        return [this, inside](ZoneType zone, Player&) {
            if (zone == zoneType) playerIsInsideZone = inside;
        };
    };
    Events::Game().OnPlayerEnterZone.Add(this, note(true));
    // Whoever has just built the kiosk entered the zone before it was there to notice.
    Events::Game().OnPlayerStayZone.Add(this, note(true));
    Events::Game().OnPlayerExitZone.Add(this, note(false));
}

void CurrencyPayer::PayMoneyForPickedResource() {
    if (!playerIsInsideZone) return;
    // The item's value is looked up at each sale rather than kept, so it follows the spawner's
    // data of that moment.
    Core::Storage::GameDataManager::I()->Profile().AddResource(
        ResourceType::Money, MoneyValueInLevel(*resourceSpawner->Data()), /*save=*/true,
        /*refresh=*/true, /*addToTotal=*/false);
}
