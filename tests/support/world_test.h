#pragma once
#include "support/game_test.h"
#include "world/holders/resource_holder.h"

class Pawn;

/// The game with ways to set a situation up directly. Scenarios that play by touches use `GameTest`.
class WorldTest : public GameTest {
protected:
    using Item = engine::Ref<ResourcePickup>;

    /// Out of everyone's reach.
    static constexpr engine::Vec3 FarAway{-50, 0, -50};

    static Pawn& ThePlayer();
    /// A worker with no mind of its own: it touches only what the test has it touch.
    Pawn& MakeWorker();
    /// `kind` is a file under content/resources/.
    static Item MakeItem(const std::string& kind, int value = 1);
    /// Onto the pawn's stack, bottom first.
    static void Give(Pawn& pawn, std::initializer_list<std::string> kinds);
    static void GiveMoney(int amount) { Profile().AddResource(ResourceType::Money, amount); }

    /// Puts the player there at once.
    static void PutPlayer(engine::Vec3 position);
    void PutPlayerOn(std::string_view path) { PutPlayer(Object(path).Position()); }

    /// The sum of the items' values.
    static int WorthOf(const ResourceHolder& holder);

    /// Counts the raises of an event for as long as this run lasts.
    template <class... Args>
    static std::shared_ptr<const int> CountRaises(engine::Event<Args...>& event) {
        const auto count = std::make_shared<int>(0);
        event.Add(engine::Owner::Run(), [count](Args...) { ++*count; });
        return count;
    }
};
