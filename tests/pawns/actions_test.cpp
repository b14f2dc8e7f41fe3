/*
 * Checks which interactions PawnActions drives, and for how long one action holds the pawn. Two
 * SpyBin objects, A and B, stand on the same spot and start inactive, so each test decides when
 * they come into play. The spies write what happens to them into one shared list, which CallsIn
 * empties before it runs its frames.
 */
#include "engine/physics/collider.h"
#include "pawns/pawn_test.h"
#include "ui/screens/game_ui.h"
#include "world/trash/resource_trash_bin.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

/// A kind that the player drives, and one of those that exclude each other.
class SpyBin : public ResourceTrashBin {
    void OnInteractionEnter(Pawn&) override { calls.push_back("enter " + Object().Name()); }
    void OnInteractionStay(Pawn&) override { calls.push_back("stay " + Object().Name()); }
    void OnInteractionExit(Pawn&) override { calls.push_back("exit " + Object().Name()); }
};

class Actions : public PawnTest {
protected:
    Actions() {
        // Has to be set before Boot, since the scene data names SpyBin and can only be read once
        // the type is registered.
        settings.prepare = [] { TypeRegistry::Shared().Add<SpyBin>(); };
        Provide("test/spy", R"({ "active": false, "position": [0, 2, 4], "components": { "SpyBin": {} }, "children": [
            { "name": "Reach", "layer": "Interactable", "components": { "BoxCollider": { "isTrigger": true } } }] })");
        Boot(R"([{ "name": "A", "use": "test/spy" }, { "name": "B", "use": "test/spy" }])");
    }

    std::vector<std::string> CallsIn(int frames) {
        // Drops what earlier frames recorded, such as the "enter A" of a frame that a test runs on
        // its own.
        calls.clear();
        for (int i = 0; i < frames; ++i) Game().Frame();
        return calls;
    }
};

TEST_F(Actions, AnActionHoldsThePawnUntilItIsFinished) {
    PawnActions& actions = *Hero().Actions();
    actions.ExecuteAction(PawnAction::Dancing);
    actions.ExecuteAction(PawnAction::Cleaning);
    EXPECT_EQ(Action(), PawnAction::Dancing);

    // Finishing only schedules the return to idle for the next frame, so an action begun in
    // between has to cancel that return.
    actions.FinishCurrentAction();
    actions.ExecuteAction(PawnAction::Cleaning);
    Wait(0.1);
    EXPECT_EQ(Action(), PawnAction::Cleaning) << "begun before the return to idle";

    actions.FinishCurrentAction();
    EXPECT_EQ(Action(), PawnAction::Cleaning);
    Game().Frame();
    EXPECT_EQ(Action(), PawnAction::Idle);

    // This action ends by itself: still on after 0.9 s, over by 1.1 s.
    actions.ExecuteAction(PawnAction::Cooking, 8, 1);
    Wait(0.9);
    EXPECT_EQ(Action(), PawnAction::Cooking);
    Wait(0.2);
    EXPECT_EQ(Action(), PawnAction::Idle);
}

TEST_F(Actions, OnlyTheFirstOfAnExclusiveGroupIsDrivenAndTheOtherIsLeft) {
    Object("B").SetActive(true);
    EXPECT_THAT(CallsIn(2), ElementsAre("enter B", "stay B"));
    // B is still active and in reach, yet A displaces it. The newcomer is entered before the other
    // is left.
    Object("A").SetActive(true);
    EXPECT_THAT(CallsIn(2), ElementsAre("enter A", "exit B", "stay A"));
    // A destroyed object gets no exit call, and B is entered anew in the same frame.
    DestroyNow(Object("A"));
    EXPECT_THAT(CallsIn(1), ElementsAre("enter B"));
    Object("B").SetPosition({0, 2, -2});
    EXPECT_THAT(CallsIn(2), ElementsAre("exit B"));
}

TEST_F(Actions, NothingIsDrivenOrLeftWhileTheDriverIsOffOrAnotherScreenIsOpen) {
    Object("A").SetActive(true);
    Game().Frame();
    Hero().Actions()->SetEnabled(false);
    EXPECT_THAT(CallsIn(3), IsEmpty());
    // Being off does not count as leaving, so A goes on with "stay" and is not entered again.
    Hero().Actions()->SetEnabled(true);
    EXPECT_THAT(CallsIn(1), ElementsAre("stay A"));

    GameUI::I()->OpenScreen(GameScreenType::Cutscene);
    // The exit that falls due here is held back until the gameplay screen returns, and then comes
    // once.
    Object("A").SetActive(false);
    EXPECT_THAT(CallsIn(3), IsEmpty());
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    EXPECT_THAT(CallsIn(2), ElementsAre("exit A"));
}

TEST_F(Actions, MoneyIsGatheredFromAllAroundButTyresOnlyFromAhead) {
    // The values tell the notes apart: 7 means that only the one 4.5 units behind was gathered,
    // 107 would mean both.
    Item("money", {0, 0.5f, -4.5f}, 7);
    Item("money", {0, 0.5f, -8}, 100);
    Item("tire", {0, 0.5f, -3});
    const Ref<ResourcePickup> onAPile = Item("tire", {0, 20, 3});
    Wait(1);
    EXPECT_EQ(Money(), 7);
    EXPECT_THAT(Stack().Items(), ElementsAre(onAPile));
}

}  // namespace
