#pragma once
#include "engine/data/content.h"
#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn_physics.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "support/game_test.h"
#include "world/items/resource_pickup.h"

/// The game, with short ways to the player and to things for it to carry.
class PawnTest : public GameTest {
protected:
    /// Clear of every button.
    static constexpr engine::Vec2 FreeSpot{270, 380};
    /// Out of the player's reach.
    static constexpr engine::Vec3 FarAway{40, 1, 40};

    static Player& Hero() { return *PlayerManager::I()->PlayerInstance(); }
    static PawnStackInventory& Stack() { return *Hero().Inventory(); }
    static PawnAction Action() { return Hero().Actions()->CurrentAction(); }

    /// A loose item of a kind from `resources/`.
    static ResourcePickup& Item(const std::string& kind, engine::Vec3 position = FarAway, int value = 1) {
        return *engine::Content::Load<ResourceData>("resources/" + kind)->CreateItem(position, value);
    }
    static ResourcePickup& Carry(const std::string& kind) {
        ResourcePickup& item = Item(kind);
        EXPECT_TRUE(Stack().AddItem(item, true));
        return item;
    }

    /// A pawn without a mind of its own.
    Pawn& MakePawn(const std::string& pawnType, engine::Vec3 position = {-20, 0, 0}) {
        const std::string path = "test/" + pawnType;
        engine::Content::Provide(
            path, R"({ "use": "pawns/pawn", "components": { "PawnActions": {}, "Pawn": { "pawnType": ")" + pawnType +
                      R"(", "physics": ".", "graphics": ".", "actions": ".",
            "inventory": ".", "buffs": "." } }, "children": [{ "name": "Chat", "use": "pawns/chat_bubble" }] })");
        return *engine::Instantiate(engine::Content::Template(path), {.position = position})->GetComponent<Pawn>();
    }

    /// Puts a finger down and drags it by `pixels`.
    void Push(engine::Vec2 pixels, engine::Vec2 from = FreeSpot) {
        Game().Touch(engine::TouchPhase::Began, from);
        Game().Touch(engine::TouchPhase::Moved, from + pixels);
    }
    void Lift(engine::Vec2 at = FreeSpot) { Game().Touch(engine::TouchPhase::Ended, at); }
    /// Walks along the world's axes.
    void Walk(engine::Vec3 direction, double seconds) {
        for (const double end = Game().Elapsed() + seconds; Game().Elapsed() < end; Game().Frame()) {
            Hero().MoveInDirection(Hero().Object().InverseTransformDirection(direction));
        }
        Hero().Physics()->SetTargetVelocity(engine::Zero);
    }
};
