/*
 * Tests the building sites of a level, from the payment on the pad to the compass that flies to
 * their markers. SetShop writes a small level, Boot loads it, and a test then gives money and
 * stands the player on the pad; lumps leave the wallet and land on the site a little later. Much
 * here turns on that gap between paid and landed: saves, tags and the ends of stages must come out
 * right while money is in the air. Booting again on the same save shows whether a state is kept
 * and whether completion is raised a second time.
 */
#include "world/construction/construction.h"

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "ui/camera/camera_focus_transition_listener.h"
#include "ui/camera/camera_manager.h"
#include "ui/screens/game_ui.h"
#include "world/construction/compass.h"
#include "world/construction/constructions_settings.h"
#include "world/construction/interactable_marker.h"
#include "world/resources/resource_requirement_ui.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Constructions : public WorldTest {
protected:
    /// "Buy" builds "Shed", unlocks "Next", and drops a note on "Tally" each time it raises `onComplete`.
    void SetShop(std::string_view with, std::string_view fields = "") {
        // The first argument goes among the settings given to Buy, as a price or as stages, and
        // the second into its Construction component. The level still needs a Boot after this.
        // Next costs 1501, which its tag rounds up to 1.6K.
        SetLevel(fmt::format(R"([
            {{ "name": "Tally", "use": "stations/money_stack", "position": [-40, 0, 0], "with": {{ "index": 1 }} }},
            {{ "name": "Shed", "active": false }},
            {{ "name": "Buy", "use": "stations/construction", "position": [20, 0, 0],
               "with": {{ "index": 1, "unlocked": true, "builds": ["../Shed"], "unlocks": ["../Next"], {},
                          "onBuilt": [{{ "target": "../Tally", "call": "ResourceSpawner.Spawn", "with": 1 }}] }},
               "components": {{ "Construction": {{ {} }} }} }},
            {{ "name": "Next", "use": "stations/construction", "position": [40, 0, 0], "with": {{ "index": 2, "price": 1501 }} }}])",
                             with, fields));
    }
    // Writes the list that takes the place of a price: Stages({3, 4}) gives two stages, the first
    // for 3 money and the second for 4.
    static std::string Stages(std::initializer_list<int> prices) {
        std::string stages;
        for (const int price : prices) {
            if (!stages.empty()) stages += ",";
            stages +=
                fmt::format(R"({{ "resources": [{{ "resourceData": "resources/money", "amount": {} }}] }})", price);
        }
        return R"("stages": [)" + stages + "]";
    }

    /// The shop after its tutorial, with "Next" for sale beside "Buy".
    void BootWithNextOnSale() {
        SetShop(R"("price": 50)");
        Boot();
        Profile().startTutorialDone = true;
        Get<Construction>("Next").Unlock();
        QuitAndBoot();
    }

    Construction& Buy() { return Get<Construction>("Buy"); }
    // Money that has left the wallet for the current stage, landed or not. It reads the first
    // resource, so the stage must have at least one.
    int Paid() { return Buy().CurrentResources().begin()->CurrentAmount(); }
    int Completions() { return Get<ResourceHolder>("Tally").Count(); }
    std::string Tag(const std::string& name) { return Get<engine::Text>(name + "/Tag").Content(); }

    void StepOn(double seconds) {
        PutPlayer({20, 0, -1});
        Wait(seconds);
    }
    void StepOff() {
        PutPlayer(engine::Zero);
        Wait(0.1);
    }
};

TEST(ConstructionsSettings, ALumpIsAShareOfWhatRemainsAndAtLeastOne) {
    const ConstructionsSettings settings{.constructionSpeed = 2, .resourceCurve = engine::Curve::Linear(0, 0, 1, 1)};
    // At 0 the share is nothing, so the least lump of 1 is taken. At 0.25 the speed of 2 makes it
    // a half: half of 5 is 2.5 and gives 2, half of 7 is 3.5 and gives 4, so halves go to the even
    // number.
    EXPECT_EQ(settings.LumpSize(0, 100), 1);
    EXPECT_EQ(settings.LumpSize(0.25f, 5), 2);
    EXPECT_EQ(settings.LumpSize(0.25f, 7), 4);
}

TEST_F(Constructions, PayingBuildsAndUnlocksForGood) {
    SetShop(R"("price": 5000)");
    Boot();
    EXPECT_FALSE(Object("Next/Marker").IsActive());
    const auto builtWhenBaked = std::make_shared<bool>(false);
    // Notes whether the shed was on at the moment of baking. The grid has to be baked after the
    // shed appears, or it would not take the shed into account.
    PathfindGrid::OnBakeGrid().Add(Game(), [=, this] { *builtWhenBaked = Object("Shed").IsActive(); });
    GiveMoney(6000);
    StepOn(4);
    EXPECT_TRUE(*builtWhenBaked);

    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Money(), 1000);
        // Still 1 on the second round: loading a finished site must not raise its completion
        // again.
        EXPECT_EQ(Completions(), 1);
        EXPECT_TRUE(Object("Shed").IsActive());
        EXPECT_FALSE(Object("Buy/Marker").IsActive());
        EXPECT_FALSE(Object("Buy/Tag").IsActive());
        EXPECT_TRUE(Object("Next/Marker").IsActive());
        EXPECT_EQ(Tag("Next"), R"(0<size=50%>/1.6K</size><sprite="LevelResources/Money" index=0>)");
        Boot();
    }
}

TEST_F(Constructions, ItsTagCountsWhatLeavesTheWalletBeforeItLands) {
    SetShop(R"("price": 60)");
    Boot();
    GiveMoney(100);
    PutPlayer({20, 0, -1});
    ASSERT_TRUE(Game().WaitUntil([] { return Money() < 100; }, 5));
    // The first lump is still in the air.
    EXPECT_LT(Buy().CurrentResources().begin()->ConfirmedAmount(), Paid());
    EXPECT_THAT(Tag("Buy"), StartsWith(fmt::format("{}<size=50%>/60", 100 - Money())));
}

TEST_F(Constructions, NoMoneyIsLostWhenTheGameEndsOnTheMarker) {
    // The price is twice what the player gets, so the site cannot complete, and all the money must
    // be either in the wallet or paid.
    SetShop(R"("price": 100000)");
    Boot();
    GiveMoney(50000);
    Wait(0.2);
    // False ends the game through Quit; true writes the save in the middle of a payment and boots
    // from that, as after a kill.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        const int before = Paid();
        StepOn(0.6);
        // Something else has the wallet written while lumps are in the air.
        killed ? Saves().Save() : Quit();
        Boot();
        EXPECT_GT(Paid(), before);
        EXPECT_EQ(Money() + Paid(), 50000);
    }
}

TEST_F(Constructions, APlayerWhoStaysOnPaysOneStageAfterAnother) {
    SetShop(Stages({3, 4}));
    Boot();
    GiveMoney(10);
    StepOn(4);
    EXPECT_TRUE(Buy().Completed());
    EXPECT_EQ(Money(), 3);
}

TEST_F(Constructions, AStageThatEndsAfterThePlayerLeftHoldsNobodyOff) {
    SetShop(Stages({1, 4}));
    Boot();
    GiveMoney(10);
    PutPlayer({20, 0, -1});
    // The one coin of the first stage has left the wallet but not yet landed, so the stage ends
    // while the player is away. The site must not take that for a stage that ended under the
    // player and ask for another step off.
    ASSERT_TRUE(Game().WaitUntil([] { return Money() == 9; }, 2));
    StepOff();
    Wait(1);
    StepOn(3);
    EXPECT_TRUE(Buy().Completed());
}

TEST_F(Constructions, ThePlayersBodyOnTheSquarePaysToTheEnd) {
    // The player is a capsule 1 wide from its middle. One whose middle stops just off an edge or a corner sees itself
    // standing on the pad, whichever way it faces; and toward the camera, at -z and -x, its legs are drawn over the pad
    // from further off.
    const float half = 3.6f;  // The pad as drawn: 360 at 0.02.
    const struct {
        engine::Vec2 middle;  ///< From the pad's centre.
        engine::Vec2 facing;
        bool pays;
    } cases[] = {
        {{0, -half - 0.5f}, {0, -1}, true},              // off the near edge, looking away
        {{half + 0.5f, 0}, {0, 1}, true},                // off the right edge, going past it
        {{half + 0.55f, -half - 0.55f}, {1, -1}, true},  // off a corner, a shoulder over it
        {{half - 0.5f, half - 0.5f}, {-1, 0}, true},     // in a corner
        {{0, -half - 1.3f}, {0, 1}, true},               // before the near edge, drawn over it
        {{-half - 1.3f, 0}, {1, 0}, true},               // before the left edge, drawn over it
        {{0, -half - 2.6f}, {0, 1}, false},              // before the near edge, clear of it
        {{0, half + 1.2f}, {0, -1}, false},              // just before the far edge, looking at it
        {{half + 0.8f, half + 0.8f}, {-1, -1}, false},   // off a far corner, clear of it
    };
    // The reach differs by side: a middle 4.9 from the centre pays at the near edge, while one 4.8
    // away at the far edge does not.
    for (const auto& [middle, facing, pays] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", middle.x, middle.y));
        Kill();
        // Clears the site's progress from the last case. Money may carry over, which is why only
        // the change in the wallet is checked.
        WriteFile("Levels/Level_0.json", "{}");
        SetShop(R"("price": 60)");
        Boot();
        const int before = Money();
        GiveMoney(100);
        PutPlayer(Buy().Object().Position() + engine::Vec3{middle.x, 0, middle.y});
        ThePlayer().Object().SetRotation(engine::LookRotation({facing.x, 0, facing.y}));
        Wait(5);
        EXPECT_EQ(Buy().Completed(), pays);
        EXPECT_EQ(Money() - before, pays ? 40 : 100);
    }
}

TEST_F(Constructions, AShufflingPlayerPaysOnForAsLongAsItIsOnTheSquare) {
    SetShop(R"("price": 400)");
    Boot();
    GiveMoney(500);
    // Round the pad's rim, each middle just off it, and across it: never once off the square.
    const float rim = 3.6f + 0.5f;
    const engine::Vec2 steps[] = {{0, -rim}, {rim, -rim}, {rim, 0}, {1, 1}, {-rim, 2}, {-rim, -rim}, {0, rim}};
    // Seven places for a quarter of a second each, four times round, make 7 seconds on the pad. A
    // jump from one place to the next must not count as stepping off.
    for (int round = 0; round < 4; ++round) {
        for (const engine::Vec2& step : steps) {
            PutPlayer(Buy().Object().Position() + engine::Vec3{step.x, 0, step.y});
            Wait(0.25);
        }
    }
    EXPECT_TRUE(Buy().Completed());
    EXPECT_EQ(Money(), 100);
}

TEST_F(Constructions, AMarkerThatAppearsUnderThePlayerWaitsForAStepOffAndOn) {
    Boot(
        R"([{ "name": "Calm", "use": "stations/construction", "position": [20, 0, 0], "with": { "index": 1, "price": 100 } },
             { "name": "Rush", "use": "stations/construction", "position": [-20, 0, 0], "with": { "index": 2, "price": 100 } }])");
    GiveMoney(200);
    // While the camera is away, the player's actions are off and nothing touches the marker: it must notice all the
    // same.
    for (const auto& [name, cutscene] : {std::pair{"Calm", false}, std::pair{"Rush", true}}) {
        SCOPED_TRACE(name);
        Construction& spot = Get<Construction>(name);
        const engine::Vec3 on = spot.Object().Position() + engine::Vec3{0, 0, -1};
        const int before = Money();
        PutPlayer(on);
        Wait(0.5);
        if (cutscene) CameraManager::I()->SetFocusCutscene({.target = Object("Calm"), .delay = 0, .waitTime = 1}, true);
        spot.Unlock();
        Wait(4);
        EXPECT_EQ(Money(), before);

        StepOff();
        PutPlayer(on);
        Wait(4);
        EXPECT_TRUE(spot.Completed());
    }
}

TEST_F(Constructions, APadThatTakesNothingSaysWhyOnItsTag) {
    Boot(
        R"([{ "name": "Calm", "use": "stations/construction", "position": [20, 0, 0], "with": { "index": 1, "price": 100 } }])");
    Construction& spot = Get<Construction>("Calm");
    const auto reason = [&] {
        // An empty text stands for a reason that is switched off, whatever text it still holds.
        return Object("Calm/Tag/Panel/Reason").IsActive() ? Get<engine::Text>("Calm/Tag/Panel/Reason").Content() : "";
    };
    const engine::Vec3 on = spot.Object().Position() + engine::Vec3{0, 0, -1};
    PutPlayer(on);
    Wait(0.5);
    spot.Unlock();
    Wait(1);
    EXPECT_EQ(reason(), "Step off and on");

    StepOff();
    EXPECT_EQ(reason(), "") << "it says so only to the player on it";
    PutPlayer(on);
    Wait(0.5);
    EXPECT_EQ(reason(), "Not enough money");
    StepOff();
    GiveMoney(30);
    PutPlayer(on);
    Wait(3);
    // The 30 go into the price of 100, and with the wallet empty the reason comes back.
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(reason(), "Not enough money");

    spot.SetInteractionAvailable(false);
    Wait(0.1);
    // The player is still on the pad without money, so being locked comes before being short of
    // it.
    EXPECT_EQ(reason(), "Locked");
}

TEST_F(Constructions, ALoadThatFindsEverythingPaidCompletesOnce) {
    // Both saves have everything paid but are not marked completed: one is at stage 1 of a site
    // with a single stage, the other at stage 0 with its whole price of 50 in. Loading has to
    // finish the job, and only once.
    for (const char* progress : {R"("s":1,"r":[])", R"("s":0,"r":[{"t":3,"a":50}])"}) {
        SCOPED_TRACE(progress);
        Kill();
        WriteFile("Levels/Level_0.json", fmt::format(R"({{"c":[{{"i":1,"u":true,"c":false,{}}}]}})", progress));
        SetShop(R"("price": 50)");
        Boot();
        Wait(1);
        EXPECT_EQ(Completions(), 1);
        // It was unlocked before it had been set up, and is not for that reason free.
        EXPECT_TRUE(Get<Construction>("Next").Unlocked());
        EXPECT_FALSE(Get<Construction>("Next").Completed());
    }
}

TEST_F(Constructions, TheRemoteBalanceReplacesThePriceOrSkipsStages) {
    const auto bootWith = [&](std::string_view entry) {
        SetRemoteConfig(fmt::format(R"({{ "game_config": {{ "constructionRequirements": {{
            "constructionRequirements": [{{ "k": "Garage1", "d": [{}] }}] }} }} }})",
                                    entry));
        Boot();
    };
    SetShop(Stages({3, 4}));
    // Of the two stages of 3 and 4, u at 0 with a price listed puts 77 in place of the 3. With u
    // at 1 the first stage is passed over and 4 is asked. With 9, more than there are stages, the
    // site is built at once and its completion raised a single time.
    bootWith(R"({ "i": 1, "u": 0, "s": ["Money,77"] })");
    EXPECT_THAT(Tag("Buy"), HasSubstr("/77<"));
    bootWith(R"({ "i": 1, "u": 1, "s": [] })");
    EXPECT_THAT(Tag("Buy"), HasSubstr("/4<"));
    bootWith(R"({ "i": 1, "u": 9, "s": [] })");
    EXPECT_TRUE(Object("Shed").IsActive());
    EXPECT_EQ(Completions(), 1);
}

TEST_F(Constructions, ABrokenListenerIsLoggedAndThePurchaseStands) {
    SetShop(R"("price": 1)");
    Boot();
    // Throws in the middle of completion. The error is logged, and the site must still be saved as
    // completed, or the player would have paid for nothing.
    Buy().onComplete.action.Add(Game(), [] { throw std::runtime_error("oops"); });
    GiveMoney(1);
    StepOn(2);
    EXPECT_EQ(log.Take("Construction's OnComplete event is broken (Level - Buy). Exception: oops"), 1);
    EXPECT_TRUE(LevelRecord().GetConstructionSaveData(1).completed);
}

TEST_F(Constructions, StartingMoneyIsGivenOnce) {
    Boot(
        R"([{ "name": "Gift", "use": "stations/starting_money", "with": { "index": 0, "stack": "../Cash", "note": 6 } },
             { "name": "Cash", "use": "stations/money_stack", "position": [20, 0, 0], "with": { "index": 0 } }])");
    EXPECT_EQ(WorthOf(Get<ResourceHolder>("Cash")), 60);
    Boot();
    EXPECT_EQ(WorthOf(Get<ResourceHolder>("Cash")), 60);
}

TEST_F(Constructions, TheCompassFliesToTheNearestMarkerAfterTheTutorial) {
    SetShop(R"("price": 50)");
    Boot();
    EXPECT_FALSE(Object("Garage/GameUI/Compass/Corner/Button").IsActive());
    Profile().startTutorialDone = true;
    Get<Construction>("Next").Unlock();
    QuitAndBoot();

    // Next is 100 away and Buy about 102, so Next is the nearest.
    PutPlayer({40, 0, -100});
    for (int press = 0; press < 2; ++press) {
        Do("tap " + PathOf("Garage/GameUI/Compass/Corner/Button"));
        Wait(0.2);
        EXPECT_TRUE(CameraManager::I()->Busy());
        Wait(4);
    }
    const auto listeners = engine::FindFirst<World::Compass>()->Object().GetComponents<CameraFocusTransitionListener>();
    ASSERT_EQ(listeners.size(), 1);
    EXPECT_EQ(listeners[0]->Settings().target.Get(), &Object("Next/Marker"));
    EXPECT_NEAR(listeners[0]->Settings().customBlend.Value().to.time, 2, 0.01);
    EXPECT_EQ(AnalyticsEvents("compass_button_pressed").size(), 2);
}

// A worker's upgrade that is not for sale scales its marker out but leaves it on: a flight there shows an empty floor.
TEST_F(Constructions, TheCompassFliesOnlyToAMarkerThatShows) {
    BootWithNextOnSale();
    Get<InteractableMarker>("Next/Marker").Hide(false);
    ASSERT_TRUE(Object("Next/Marker").IsActive());

    // Next is the nearer of the two from here, so only its being hidden sends the flight to Buy.
    PutPlayer({40, 0, -100});
    Do("tap " + PathOf("Garage/GameUI/Compass/Corner/Button"));
    Wait(0.2);
    const auto listener = engine::FindFirst<World::Compass>()->Object().GetComponent<CameraFocusTransitionListener>();
    ASSERT_TRUE(listener);
    EXPECT_EQ(listener->Settings().target.Get(), &Object("Buy/Marker")) << "it flew to a marker that is not shown";
    Wait(4);

    Get<InteractableMarker>("Buy/Marker").Hide(false);
    // Asked to look again at once: with both markers hidden there is nowhere to fly, and the
    // button goes.
    engine::FindFirst<World::Compass>()->Check();
    EXPECT_FALSE(Object("Garage/GameUI/Compass/Corner/Button").IsActive());
}

TEST_F(Constructions, TheCompassShowsOnlyOverTheHeadsUpDisplay) {
    BootWithNextOnSale();
    // The corner follows the screen that is open; the button inside it follows whether there is a
    // marker to fly to.
    const auto corner = [&] { return Object("Garage/GameUI/Compass/Corner").IsActive(); };
    ASSERT_TRUE(corner() && Object("Garage/GameUI/Compass/Corner/Button").IsActive());

    Do("tap " + PathOf("Garage/GameUI/Gameplay/Menu/Settings"));
    EXPECT_FALSE(corner());
    Do("tap " + PathOf("Garage/GameUI/Settings/Card/Body/Actions/Continue"));
    EXPECT_TRUE(corner());
    Wait(0.5);

    PutPlayer({40, 0, -100});
    Do("tap " + PathOf("Garage/GameUI/Compass/Corner/Button"));
    Wait(0.5);
    EXPECT_FALSE(corner());
    Wait(4);
    EXPECT_TRUE(corner());
    // After a cutscene, a pop-up still hides it.
    GameUI::I()->OpenScreen(GameScreenType::PopUp);
    EXPECT_FALSE(corner());
}

class RequirementDisplay : public WorldTest {
protected:
    RequirementDisplay() {
        Boot(R"([{ "name": "Tag", "use": "stations/parts/requirements" }])");
        const auto kind = [](const std::string& name) {
            return engine::Content::Load<ResourceData>("resources/" + name);
        };
        counters = std::make_shared<RequiredResources>(ResourceCollection{{{kind("tire"), 2}, {kind("money"), 1501}}});
        Panel().Initialize(counters, "", true);
    }

    ResourceRequirementUI& Panel() { return Get<ResourceRequirementUI>("Tag"); }
    std::string Rows() {
        Panel().UpdateRequirements(false);
        return Get<engine::Text>("Tag/Panel/Rows").Content();
    }

    std::shared_ptr<RequiredResources> counters;
};

TEST_F(RequirementDisplay, RowsShowWhatHasArrivedAndTheCheckmarkWhatIsPromised) {
    RequiredResource& money = *counters->Find(ResourceType::Money);
    // Nothing has been added yet, so this confirms nothing. Add then stops at the 1501 needed, and
    // 1499 of those land. What has arrived is rounded down, 1499 to 1.4K, and what is needed is
    // rounded up, 1501 to 1.6K, so the row does not look full while something is missing.
    money.Confirm(10);
    money.Add(INT_MAX);
    money.Confirm(1499);
    EXPECT_EQ(Rows(), R"(0<size=50%>/2</size><sprite="LevelResources/Tire" index=0><br>)"
                      R"(1.4K<size=50%>/1.6K</size><sprite="LevelResources/Money" index=0>)");
    // All is promised now, though 2 of the money and both tires have yet to arrive, and the
    // checkmark asks for no more.
    counters->Find(ResourceType::Tire)->Add(2);
    EXPECT_EQ(Rows(), R"(<sprite="Elements/Checkmark" index=0>)");
}

TEST_F(RequirementDisplay, ShowingAtOnceBreaksOffAHide) {
    Panel().UpdateVisibility(true, false);
    Wait(0.1);
    Panel().UpdateVisibility(false, true);
    // Long enough for the hide to have run to its end and switched the tag off, had it not been
    // broken off.
    Wait(1);
    EXPECT_TRUE(Object("Tag").IsActive());
    EXPECT_EQ(Object("Tag/Panel").LocalScale(), engine::One);
}

}  // namespace
