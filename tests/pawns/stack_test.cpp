/*
 * Follows carried items through their whole life: picked up, stacked, stored, dropped or turned
 * into money. Items travel over several frames, so many tests act in the middle of a hop and check
 * the state again after it. Carry puts an item on the player's stack directly, while AddItem
 * without its second argument is subject to the cooldown and the settings.
 */
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/inventory/carry_inventory_content_ui.h"
#include "pawns/pawn_test.h"
#include "world/holders/resource_storage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Stacks = PawnTest;

TEST_F(Stacks, ThePlayerFillsUpAtARackAndCarriesTheStackAway) {
    Boot(R"([{ "name": "Rack", "use": "stations/rack", "position": [0, 0, 14], "with": { "interval": 0.2 } }])");
    // Gives the rack time to fill, with 4 s at an interval of 0.2 s, before the player walks up to
    // it.
    Wait(4);
    Walk(Forward, 2);
    EXPECT_EQ(Stack().GetResourceAmountByType(ResourceType::Tire), 5);
    EXPECT_TRUE(Stack().IsFull());
    EXPECT_EQ(Action(), PawnAction::Carrying);

    Walk(-Forward, 1);
    // `height` sums the carry heights of the tyres below: the lowest is expected at 2.3, the next
    // at 2.3 plus the height of the first.
    for (float height = 0; const Ref<ResourcePickup>& tyre : Stack().Items()) {
        const Vec3 offset = Hero().Object().InverseTransformPoint(tyre->Object().Position());
        EXPECT_LT(Distance(offset, {0, 2.3f + height, 2.3f}), 0.1f);
        height += tyre->Data()->LocalCarryPosition().y;
    }
}

TEST_F(Stacks, TheStackLeansBackAndSwaysAsThePlayerRuns) {
    Boot("[]");
    Carry("tire");
    // The finger stays down, so the player keeps running through all the frames below.
    Push({0, 50});
    Wait(0.5);
    std::vector<float> sideways;
    for (int frame = 0; frame < 30; ++frame) {
        Animator::PoseAll();  // As a frame in a window does.
        Game().Frame();
        // Taken in the player's own axes, so the heading doesn't matter: a negative z leans back,
        // and x is the sway to either side.
        const Vec3 up = Hero().Object().InverseTransformDirection(Hero().Graphics()->ResourceHolder()->Up());
        EXPECT_LT(up.z, -0.05);
        sideways.push_back(up.x);
    }
    EXPECT_LT(std::ranges::min(sideways), -0.03);
    EXPECT_GT(std::ranges::max(sideways), 0.03);
}

TEST_F(Stacks, TheCooldownAndTheSettingsRefuseItems) {
    Provide("pawns/stacks",
            R"({ "$type": "StackInventorySettings", "$entries": { "worker": {}, "client": {}, "cook": {},
        "player": { "pickupCooldown": 1, "unpickableResourceTypes": ["Oil"] } } })");
    Boot("[]");
    EXPECT_FALSE(Stack().AddItem(Item("oil")));
    // Accepted right after the oil was turned down, so a refusal does not start the cooldown.
    EXPECT_TRUE(Stack().AddItem(Item("tire")));
    Wait(0.9);
    EXPECT_FALSE(Stack().AddItem(Item("tire")));
    Wait(0.2);
    // 1.1 s after the last accepted tyre. The failed try at 0.9 s has not extended the wait.
    EXPECT_TRUE(Stack().AddItem(Item("tire")));
}

TEST_F(Stacks, ADepositTakesTheTopmostItemThatFitsAndTheRestCloseTheGap) {
    Boot(R"([{ "name": "Shelf", "use": "stations/storage", "position": [30, 0, 0] }])");
    const Ref<ResourcePickup> bottom = Carry("tire");
    const Ref<ResourcePickup> middle = Carry("tire");
    const Ref<ResourcePickup> top = Carry("old_tire");
    Wait(0.1);  // All three are still in the air.

    auto& shelf = Get<ResourceStorage>("Shelf");
    Stack().StorageInteract(shelf, StoragePermissions::Deposit);
    // The second deposit in the same moment moves nothing, although the bottom item is a tyre too.
    // The old tyre on top does not fit and is passed over.
    Stack().StorageInteract(shelf, StoragePermissions::Deposit);
    EXPECT_THAT(shelf.GetStoredItems(), ElementsAre(middle));
    EXPECT_THAT(Stack().Items(), ElementsAre(bottom, top));

    Wait(0.6);
    // The top item was still hopping when the one below it left; it has to land at its normal
    // place above its new neighbour.
    EXPECT_EQ(top->Object().LocalPosition(), top->Data()->LocalCarryPosition());
    EXPECT_LT(Distance(middle->Object().Position(), shelf.GetIndexPosition(0)), 0.01f);
    Stack().StorageInteract(shelf, StoragePermissions::Withdraw);
    EXPECT_EQ(shelf.Count(), 1) << "not straight back";
    Wait(0.5);
    Stack().StorageInteract(shelf, StoragePermissions::Withdraw);
    // Two tyres are on the stack again, and the one added last is taken first.
    EXPECT_EQ(Stack().TakeItemByType(ResourceType::Tire), middle);
}

TEST_F(Stacks, AnItemTakenInMidHopStaysWhereItsTakerPutsIt) {
    Boot("[]");
    Carry("tire");
    Wait(0.1);
    SceneObject& tyre = Stack().TakeItemByType(ResourceType::Tire)->Object();
    // Cut loose in mid-hop. If the hop were still running, it would move the tyre during the next
    // second.
    tyre.SetParent({});
    const Vec3 takenAt = tyre.Position();
    Wait(1);
    EXPECT_EQ(tyre.Position(), takenAt);
}

TEST_F(Stacks, ThePawnCarriesForAsLongAsAnythingIsInView) {
    Boot("[]");
    // Empties the stack and fills it again before a frame can pass, so the pawn must not drop out
    // of carrying.
    Stack().RemoveItem(Carry("tire"));
    ResourcePickup& swapped = Carry("oil");
    Wait(0.1);
    EXPECT_EQ(Action(), PawnAction::Carrying) << "emptied and refilled within one step";

    // Hidden items no longer claim the hands, so another action can begin; showing them again puts
    // carrying back in its place.
    Stack().ToggleItemVisibility(false);
    Hero().Actions()->ExecuteAction(PawnAction::Cleaning);
    Wait(0.1);
    EXPECT_EQ(Action(), PawnAction::Cleaning);
    EXPECT_FALSE(swapped.Object().IsActive());
    Stack().ToggleItemVisibility(true);
    Wait(0.5);
    EXPECT_EQ(Action(), PawnAction::Carrying);

    // The return to idle has to work even while the component that drives the actions is off.
    Hero().Actions()->SetEnabled(false);
    Stack().DropItem(swapped);
    Wait(2);
    EXPECT_EQ(Action(), PawnAction::Idle);
    EXPECT_LT(Distance(swapped.Object().Position(), {0, 0.5f, 2.3f}), 1);
}

TEST_F(Stacks, MoneyReachesTheWalletOnceWhetherItLandsOrTheGameIsLeftFirst) {
    Boot("[]");
    const Ref<ResourcePickup> note = Item("money", FarAway, 10);
    Stack().ConsumeItem(*note);
    Wait(0.3);
    // The money is still on its way after 0.3 s; it is credited on landing, and the note is
    // destroyed.
    EXPECT_EQ(Money(), 0);
    Wait(0.5);
    EXPECT_EQ(Money(), 10);
    EXPECT_FALSE(note);

    Stack().ConsumeItem(Item("money", FarAway, 5));
    // Pausing credits the 5 in flight at once. After Resume the landing must not add it again, so
    // the sum stays 15.
    Game().Pause();
    EXPECT_EQ(Money(), 15);
    Game().Resume();
    Wait(1);
    EXPECT_EQ(Money(), 15);

    Stack().ConsumeItem(Item("money", FarAway, 3));
    // Quits with 3 still in flight; it has to be credited and saved in time: 15 + 3 = 18.
    QuitAndBoot();
    EXPECT_EQ(Money(), 18);
}

TEST_F(Stacks, TheHudListsTheKindsFromTheBottomUp) {
    Boot("[]");
    const SceneObject& list = FindFirst<CarryInventoryContentUI>()->Object();
    EXPECT_EQ(list.GetComponent<CanvasGroup>()->Alpha(), 0);

    // The two old tyres are not neighbours but share one line, which comes first because the
    // lowest item is of that kind.
    for (const char* kind : {"old_tire", "tire", "old_tire"}) Carry(kind);
    EXPECT_EQ(list.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(list.Find("Weight/Label")->GetComponent<Text>()->Content(), "3<size=50%>/5</size>");
    EXPECT_EQ(list.Find("Kinds/Lines")->GetComponent<Text>()->Content(),
              R"(2<sprite="LevelResources/OldTire" index=0><br>1<sprite="LevelResources/Tire" index=0>)");
}

}  // namespace
