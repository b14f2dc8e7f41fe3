/*
 * Sets up pawns, items and positions by direct calls instead of touches. New objects start far
 * from the origin, and a test then moves them or hands them over.
 */
#include "support/world_test.h"

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"

Pawn& WorldTest::ThePlayer() {
    return *PlayerManager::I()->PlayerInstance();
}

Pawn& WorldTest::MakeWorker() {
    constexpr const char* path = "test/worker";
    // A path that already exists is not provided again, so repeated calls share one template.
    if (!engine::Content::Exists(path)) {
        engine::Content::Provide(path, R"({ "use": "pawns/pawn", "components": { "PawnActions": {},
            "Pawn": { "pawnType": "Worker", "physics": ".", "graphics": ".", "actions": ".", "inventory": ".", "buffs": "." } } })");
    }
    // Negated, FarAway is (50, 0, 50), the corner opposite the one where MakeItem puts its items.
    return *engine::Instantiate(engine::Content::Template(path), {.position = -FarAway})->GetComponent<Pawn>();
}

WorldTest::Item WorldTest::MakeItem(const std::string& kind, int value) {
    return engine::Content::Load<ResourceData>("resources/" + kind)->CreateItem(FarAway, value);
}

void WorldTest::Give(Pawn& pawn, std::initializer_list<std::string> kinds) {
    // A failed ASSERT_TRUE returns from this function alone: the remaining kinds are not added,
    // but the calling test runs on.
    for (const std::string& kind : kinds) ASSERT_TRUE(pawn.Inventory()->AddItem(*MakeItem(kind), true)) << kind;
}

void WorldTest::PutPlayer(engine::Vec3 position) {
    ThePlayer().Object().SetPosition(position);
}

int WorldTest::WorthOf(const ResourceHolder& holder) {
    int worth = 0;
    for (const Item& item : holder.GetStoredItems()) worth += item->ResourceValue();
    return worth;
}
